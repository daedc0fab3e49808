#include "game/Script/Component/BodyMoveComponent.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BodyMoveComponent, "BodyMoveComponent") {
    c.Prop("velocity", &BodyMoveComponent::velocity);
    c.Prop("gravity", &BodyMoveComponent::gravity);
    c.Method("SetVelocity", &BodyMoveComponent::SetVelocity, {eng::Vec2{}});
    c.Method("SetGravity", &BodyMoveComponent::SetGravity, {0.0});
    c.Method("MoveClear", &BodyMoveComponent::MoveClear);
}

void BodyMoveComponent::PhysicsProcess(double delta) {
    if (gravity != 0.0) velocity.y += gravity * delta;
    if (velocity.x == 0.0 && velocity.y == 0.0) return;
    if (eng::Node2D* owner = parent.Get()) owner->position += velocity * delta;
}

}  // namespace game
