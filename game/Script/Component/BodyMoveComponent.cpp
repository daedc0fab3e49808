/*
 * Moves the parent node by a velocity that gravity changes at each physics step.
 */
#include "game/Script/Component/BodyMoveComponent.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BodyMoveComponent, "BodyMoveComponent") {
    ENG_PROP(velocity);
    ENG_PROP(gravity);
    ENG_METHOD(SetVelocity, eng::Vec2{});
    ENG_METHOD(SetGravity, 0.0);
    ENG_METHOD(MoveClear);
}

void BodyMoveComponent::PhysicsProcess(double delta) {
    // Gravity acts before the move: from rest, 100 over a 0.1 second step gives velocity 10 and a
    // shift of 1 in that same step.
    if (gravity != 0.0) velocity.y += gravity * delta;
    if (velocity.x == 0.0 && velocity.y == 0.0) return;
    if (eng::Node2D* owner = parent.Get()) owner->position += velocity * delta;
}

}  // namespace game
