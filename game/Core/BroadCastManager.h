#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/scene/Timer.h"
#include "game/Resource/BroadCast/BroadCastConfig.h"

namespace eng {
class SceneTree;
}

namespace game {

class BroadCastLabel;

/// The banner that shows queued messages one at a time, on top of every screen.
/// Children: a screen-space layer above every other holding the banner "Broad" with the label
/// "BroadCastLabel" in it, and the one-shot timer "BroadCastTimer" that ends a timed message.
class BroadCastManager : public eng::Node {
    ENG_CLASS(BroadCastManager, eng::Node)
public:
    BroadCastManager();

    static BroadCastManager* Find(eng::SceneTree* tree);

    /// Messages not shown yet, oldest first.
    std::deque<std::shared_ptr<BroadCastConfig>> broadCastList;
    /// The message on screen has no time and waits for Next.
    bool stay = false;

    eng::Signal<> broadCastOver;

    void BroadCastAdd(std::shared_ptr<BroadCastConfig> config);
    void BroadCastTimerTimeOut();
    void Next();
    void BraodCastClear();

    static constexpr int kLayer = 100;

    /// Whether `config` is the message on the banner and its time has not run out.
    bool IsTiming(const BroadCastConfig* config) const;

    /// What the label shows ("" when cleared).
    const std::string& GetLabelText() const;
    bool IsBannerVisible() const;
    eng::Timer* GetTimer() const { return timer_.Get(); }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void SetLabelText(std::string text);
    void SetBannerVisible(bool visible);

    /// The message shown last, kept until another is shown or the board is cleared.
    std::shared_ptr<BroadCastConfig> shown_;
    eng::Weak<eng::ShapeRect> broad_;
    eng::Weak<BroadCastLabel> label_;
    eng::Weak<eng::Timer> timer_;
};

}  // namespace game
