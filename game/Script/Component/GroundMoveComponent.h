#pragma once
#include "game/Script/Component/Component.h"

namespace game {

/// Walking by root motion: the owner moves forward by as much as its foot bone slides back in the
/// walk animation, mirrored with the owner. `groundNode` is a bone follower directly under the
/// skeleton sprite; the component comes after the sprite group, so it reads this frame's pose.
class GroundMoveComponent : public Component {
    ENG_CLASS(GroundMoveComponent, Component)
public:
    static constexpr double kStartDelay = 0.2;

    GroundMoveComponent() : Component("GroundMoveComponent") {}

    /// Set by the owner's walk state on entry, cleared on exit.
    bool alive = true;
    eng::Weak<eng::Node2D> groundNode;

    /// The loop's jump back to its first pose must not move the body: forget the sample.
    void GroundNodeAnimationCompleted();

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Vec2 lastPos_{};
    bool sampled_ = false;
    double delay_ = kStartDelay;
};

}  // namespace game
