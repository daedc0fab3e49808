/*
 * Runs one flight of a shed part, from pool to pool. Init resets what the last use left behind,
 * places the sprite and hands gravity and velocity to the mover. PhysicsProcess then compares the
 * sprite's on-screen height with the ground line, bounces or stops the part, and after that counts
 * its rest time. Over ends the use and gives the node back, so Init has to run again before the
 * next flight.
 */
#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::BreakPartDrop, "BreakPartDrop") {
    ENG_PROP(config);
    ENG_PROP(groundY);
    ENG_PROP(jumpSpeed);
    ENG_PROP(jumpTime);
    ENG_PROP(initVelocity);
    ENG_PROP(over);
    ENG_METHOD(Init, eng::Vec2{});
    ENG_METHOD(Over);
}

void BreakPartDrop::OnReady() {
    Node2D::OnReady();
    sprite_ = dynamic_cast<eng::Sprite2D*>(FindChild("Sprite", false));
    mover_ = dynamic_cast<BodyMoveComponent*>(FindChild("BodyMoveComponent", false));
}

void BreakPartDrop::Init(std::shared_ptr<BreakPartConfig> breakPartConfig, eng::Node2D* posNode,
                         double ground, eng::Vec2 velocity) {
    // Looks the children up here if no sprite is held yet, since the placement below needs it.
    if (!sprite_) OnReady();
    config = std::move(breakPartConfig);
    groundY = ground;
    initVelocity = velocity;
    over = false;
    returned_ = false;
    restTime_ = 0.0;
    jumpSpeed = 200.0;
    jumpTime = 2;
    modulate.a = 1.0;
    if (eng::Sprite2D* sprite = sprite_.Get()) {
        if (posNode) {
            // The part starts where it sat on screen, turned and mirrored as the body was, at 0.8
            // of the part's own size.
            eng::Transform2D marker = posNode->GetGlobalTransform();
            double size = 0.8 * GetGlobalTransform().x.Length();
            // Keeps only an axis's direction, so turn and mirroring survive but the marker's scale
            // does not. A zero axis is returned as it is to avoid dividing by zero.
            auto unit = [](eng::Vec2 v) { return v.Length() > 0.0 ? v / v.Length() : v; };
            marker.x = unit(marker.x) * size;
            marker.y = unit(marker.y) * size;
            sprite->SetGlobalTransform(marker);
        } else {
            sprite->position = {};
            sprite->rotation = 0.0;
            sprite->scale = {0.8, 0.8};
        }
        if (config && !config->texture.empty()) sprite->SetTexturePath(config->texture);
    }
    if (BodyMoveComponent* mover = mover_.Get()) {
        mover->SetGravity(kGravity);
        mover->SetVelocity(velocity);
    }
}

void BreakPartDrop::PhysicsProcess(double delta) {
    eng::Sprite2D* sprite = sprite_.Get();
    BodyMoveComponent* mover = mover_.Get();
    if (over) {
        if (returned_) return;
        restTime_ += delta;
        // At 0.55 s of rest the alpha is 1 - 0.05 / 0.1 = 0.5.
        if (restTime_ > kLieTime) modulate.a = std::max(0.0, 1.0 - (restTime_ - kLieTime) / kFadeTime);
        // The small tolerance lets summed deltas that round to just under 0.6 s still count as
        // finished.
        if (restTime_ >= kLieTime + kFadeTime - 1e-9) Over();
        return;
    }
    if (!sprite || !mover) return;
    eng::Vec2 onScreen = sprite->GetGlobalPosition();
    if (onScreen.y > groundY) {
        eng::Vec2 root = GetGlobalPosition();
        // Shifts the root so that the sprite ends 1 above the line: with ground 60 and the sprite
        // at 63, the root moves by -4. Resting on the near side keeps the same landing from being
        // counted twice.
        root.y += groundY - 1.0 - onScreen.y;
        SetGlobalPosition(root);
        // From 2, the first landing leaves 1 and bounces at 200; the second leaves 0 and stops the
        // part.
        --jumpTime;
        if (jumpTime > 0) {
            mover->velocity.y = -jumpSpeed;
            jumpSpeed /= 2.0;
        } else {
            mover->MoveClear();
            over = true;
            restTime_ = 0.0;
            return;
        }
    }
    // Spins while flying sideways.
    if (mover->velocity.x != 0.0) sprite->rotation += mover->velocity.x / 20.0 * delta;
}

void BreakPartDrop::Over() {
    // One use is returned only once, however often Over is called; Init clears the flag.
    if (returned_) return;
    returned_ = true;
    over = true;
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
