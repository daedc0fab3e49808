/*
 * Turns the slide of a foot node into movement of the owner. Process first takes a sample of the
 * foot's position, and on later frames adds the change since the last sample to the owner.
 * Clearing `alive`, or the end of an animation on the ground node's sprite, drops the sample, so
 * the next working frame only takes a new one.
 */
#include "game/Script/Component/GroundMoveComponent.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"
#include "engine/render/CanvasGroup.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::GroundMoveComponent, "GroundMoveComponent") {
    ENG_PROP(alive);
    ENG_PROP(groundNode);
    ENG_METHOD(GroundNodeAnimationCompleted);
}

void GroundMoveComponent::OnReady() {
    Component::OnReady();
    if (auto* follower = dynamic_cast<eng::BoneFollower*>(groundNode.Get()))
        if (eng::SkeletonSprite* sprite = follower->GetSprite())
            sprite->animationCompleted.Connect(
                this, [this](eng::SkeletonSprite*, eng::AnimationState*,
                             const std::shared_ptr<eng::TrackEntry>&) { GroundNodeAnimationCompleted(); });
}

void GroundMoveComponent::GroundNodeAnimationCompleted() {
    lastPos_ = {};
    sampled_ = false;
    delay_ = 0.0;
}

void GroundMoveComponent::Process(double delta) {
    if (!alive) {
        lastPos_ = {};
        sampled_ = false;
        return;
    }
    // The frame that uses up the delay still returns; sampling starts on the one after.
    if (delay_ > 0.0) {
        delay_ -= delta;
        return;
    }
    eng::Node2D* foot = groundNode.Get();
    BattleCharacter* owner = Owner();
    if (!foot || !owner) return;
    if (!sampled_) {
        lastPos_ = foot->position;
        sampled_ = true;
        return;
    }
    eng::CanvasGroup* group = owner->spriteGroup.Get();
    // With both scales at 1, a foot going from x 10 to 7 moves the owner by +3; with one of them
    // at -1, by -3.
    double facing = (group ? group->scale.x : 1.0) * owner->scale.x;
    owner->position += (lastPos_ - foot->position) * facing;
    lastPos_ = foot->position;
}

}  // namespace game
