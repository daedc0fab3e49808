#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/gui/BaseButton.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Script/Component/BodyMoveComponent.h"

namespace game {

/// A collectable sun, taken from the pool into the sun control. A click (or the automatic
/// collection) flies it to the sun counter, and its worth is reported through `collect`; left
/// alone it fades away once its die-down timer ends. Either way it goes back to the pool once.
class BattleSun : public eng::Node2D {
    ENG_CLASS(BattleSun, eng::Node2D)
public:
    static constexpr eng::Vec2 kCounterPos{40.0, 32.0};
    static constexpr double kAutomaticCollectTime = 0.5;

    BattleSun() : eng::Node2D("BattleSun") {}

    int sunNum = 25;
    /// Fading away uncollected.
    bool die = false;
    /// Collected and flying to the counter.
    bool isCollect = false;
    /// Seconds the sun stays hidden and inactive after Init.
    double aliveTime = 0.0;
    /// Gives the sun its throw and fall.
    eng::Weak<BodyMoveComponent> bodyMoveComponent;

    eng::Signal<int> collect;

    /// Readies the sun for another use.
    void Init();
    void ButtonPressed();
    void Collection();
    void MoveStopTime(double seconds);
    void DieDownTime(double seconds);
    void MoveStop();
    void DieDown();
    void Over();

    eng::BaseButton* GetButton() const { return button_.Get(); }
    eng::Timer* GetMoveStopTimer() const { return moveStopTimer_.Get(); }
    eng::Timer* GetDieDownTimer() const { return dieDownTimer_.Get(); }
    eng::Timer* GetAutomaticCollectTimer() const { return automaticCollectTimer_.Get(); }

protected:
    void OnReady() override;

private:
    void SetAlpha(double a);
    void StopTween();

    eng::Weak<eng::BaseButton> button_;
    eng::Weak<eng::Timer> moveStopTimer_;
    eng::Weak<eng::Timer> dieDownTimer_;
    eng::Weak<eng::Timer> automaticCollectTimer_;
    std::shared_ptr<eng::Tween> tween_;
    /// Counts the sun's uses, so a delayed show belongs to the use that asked for it.
    int use_ = 0;
    bool returned_ = false;
};

}  // namespace game
