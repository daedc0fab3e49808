#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Timer.h"
#include "game/Resource/BroadCast/BroadCastConfig.h"

namespace eng {
class SceneTree;
}

namespace game {

/// The banner that shows queued messages one at a time, on top of every screen.
/// Children: the banner "Broad" holding the label "BroadCastLabel", and the one-shot timer
/// "BroadCastTimer" that ends a timed message.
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

    /// What the label shows ("" when cleared).
    const std::string& GetLabelText() const { return labelText_; }
    bool IsBannerVisible() const;
    eng::Timer* GetTimer() const { return timer_.Get(); }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void SetLabelText(std::string text);
    void SetBannerVisible(bool visible);

    eng::Weak<eng::CanvasItem> broad_;
    eng::Weak<eng::CanvasItem> label_;
    eng::Weak<eng::Timer> timer_;
    // The label node draws no text yet; the text it shows is kept here.
    std::string labelText_;
};

}  // namespace game
