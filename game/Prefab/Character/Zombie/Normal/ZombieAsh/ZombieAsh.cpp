/*
 * Plays the remains through a fixed sequence: Start plays "Blink" with "Ash" queued behind it, the
 * completion of "Ash" sets lingerLeft_, Process counts that down, and Over hands the node back.
 * OnReady covers the first use and Init a later one, both through Start. running_ marks a use in
 * progress; outside one, Over and the completion report do nothing.
 */
#include "game/Prefab/Character/Zombie/Normal/ZombieAsh/ZombieAsh.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::ZombieAsh, "ZombieAsh") {
    ENG_METHOD(Init);
    ENG_METHOD(Over);
    ENG_METHOD(_on_ash_sprite_animation_completed);
}

void ZombieAsh::OnReady() {
    Node2D::OnReady();
    ashSprite_ = dynamic_cast<eng::SkeletonSprite*>(GetNodeOrNull("%AshSprite"));
    Start();
}

void ZombieAsh::Init() {
    Start();
}

void ZombieAsh::Start() {
    running_ = true;
    lingerLeft_ = -1.0;
    eng::SkeletonSprite* sprite = ashSprite_.Get();
    if (!sprite) return;
    sprite->SetAnimation("Blink", false);
    sprite->AddAnimation("Ash", false, 0.0);
    if (eng::SceneTree* tree = GetTree()) sprite->SetTimeScale(tree->GetRandom().RandfRange(0.8, 1.2));
}

void ZombieAsh::_on_ash_sprite_animation_completed(eng::SkeletonSprite*, eng::AnimationState*,
                                                   std::shared_ptr<eng::TrackEntry>) {
    // The completing entry is still the track's current one, so this is the end of "Ash".
    eng::SkeletonSprite* sprite = ashSprite_.Get();
    auto current = sprite ? sprite->GetCurrent() : nullptr;
    // The IsLingering test keeps a repeated report from restarting the countdown.
    if (running_ && current && current->GetAnimationName() == "Ash" && !IsLingering())
        lingerLeft_ = kLingerTime;
}

void ZombieAsh::Process(double delta) {
    if (!IsLingering()) return;
    lingerLeft_ -= delta;
    // The tolerance ends the wait when repeated subtraction leaves a tiny remainder above zero.
    if (lingerLeft_ <= 1e-9) Over();
}

void ZombieAsh::Over() {
    if (!running_) return;
    running_ = false;
    lingerLeft_ = -1.0;
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
