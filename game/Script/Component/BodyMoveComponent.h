#pragma once
#include "game/Script/Component/Component.h"

namespace game {

/// A velocity and a gravity for any 2D node (suns, dropped parts), stepped at the physics rate.
class BodyMoveComponent : public Component {
    ENG_CLASS(BodyMoveComponent, Component)
public:
    BodyMoveComponent() : Component("BodyMoveComponent") {}

    /// Pixels per second.
    eng::Vec2 velocity{};
    /// Pixels per second squared, downward when positive.
    double gravity = 0.0;

    void SetVelocity(eng::Vec2 v = {}) { velocity = v; }
    void SetGravity(double g = 0.0) { gravity = g; }
    void MoveClear() {
        velocity = {};
        gravity = 0.0;
    }

    void PhysicsProcess(double delta) override;
};

}  // namespace game
