#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/Node2D.h"
#include "game/Resource/Character/BreakPartConfig.h"
#include "game/Script/Component/BodyMoveComponent.h"

namespace game {

/// A body part shed by a character, taken from the pool: it falls from where it sat, bounces once,
/// lies a moment, fades and goes back to the pool. It lives in screen space: the sprite starts at
/// the marker's on-screen place and lands when its on-screen y passes the ground line.
class BreakPartDrop : public eng::Node2D {
    ENG_CLASS(BreakPartDrop, eng::Node2D)
public:
    static constexpr double kGravity = 980.0 * 2.0;
    static constexpr double kLieTime = 0.5;
    static constexpr double kFadeTime = 0.1;

    BreakPartDrop() : eng::Node2D("BreakPartDrop") {}

    std::shared_ptr<BreakPartConfig> config;
    /// The ground line the part falls to (on-screen y).
    double groundY = 60.0;
    /// The next bounce's upward speed; halves at each bounce.
    double jumpSpeed = 200.0;
    /// Landings left; the part bounces while any remain after a landing.
    int jumpTime = 2;
    eng::Vec2 initVelocity{};
    bool over = false;

    void Init(std::shared_ptr<BreakPartConfig> breakPartConfig, eng::Node2D* posNode, double ground,
              eng::Vec2 velocity = {});
    void Over();

    eng::Sprite2D* GetSprite() const { return sprite_.Get(); }
    BodyMoveComponent* GetMover() const { return mover_.Get(); }

    void PhysicsProcess(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Weak<eng::Sprite2D> sprite_;
    eng::Weak<BodyMoveComponent> mover_;
    /// Seconds since the part came to rest; the lie and the fade are counted here, not by a tween,
    /// so they belong to this use of the part and allocate nothing.
    double restTime_ = 0.0;
    bool returned_ = false;
};

}  // namespace game
