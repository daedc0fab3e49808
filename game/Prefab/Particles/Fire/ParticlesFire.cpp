/*
 * Init arms running_ and queues the two animations; the sprite's completion signal then leads
 * through OnAnimationCompleted to Over, which gives the node to the pool, or frees it without a
 * pool service. OnReady has to run first, since Init does nothing until the sprite is found.
 */
#include "game/Prefab/Particles/Fire/ParticlesFire.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::ParticlesFire, "ParticlesFire") {
    ENG_METHOD(Init);
    ENG_METHOD(Over);
    ENG_METHOD(OnAnimationCompleted);
}

void ParticlesFire::OnReady() {
    Node2D::OnReady();
    fireSprite_ = dynamic_cast<eng::SkeletonSprite*>(GetNodeOrNull("%FireSprite"));
    if (eng::SkeletonSprite* sprite = fireSprite_.Get())
        sprite->animationCompleted.Connect(
            this, [this](eng::SkeletonSprite*, eng::AnimationState*, std::shared_ptr<eng::TrackEntry>) {
                OnAnimationCompleted();
            });
}

void ParticlesFire::Init() {
    eng::SkeletonSprite* sprite = fireSprite_.Get();
    eng::SceneTree* tree = GetTree();
    if (!sprite || !tree) return;
    running_ = true;
    sprite->SetAnimation("Loop", false);
    sprite->AddAnimation("DieDown", false, 0.0);
    // The scale applies to the state, so it affects both animations: at 0.8 they last 1.25 times
    // as long.
    if (eng::AnimationState* state = sprite->GetAnimationState())
        state->SetTimeScale(tree->GetRandom().RandfRange(0.8, 1.2));
}

void ParticlesFire::OnAnimationCompleted() {
    eng::SkeletonSprite* sprite = fireSprite_.Get();
    auto current = sprite ? sprite->GetCurrent() : nullptr;
    // The signal also reports the end of "Loop", which must not end the effect.
    if (current && current->GetAnimationName() == "DieDown") Over();
}

void ParticlesFire::Over() {
    // Lets one call through per Init, so a repeated Over cannot push the node into the pool twice.
    if (!running_) return;
    running_ = false;
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
