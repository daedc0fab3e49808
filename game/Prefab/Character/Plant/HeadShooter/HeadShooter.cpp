/*
 * Supplies the shared firing cycle of the head shooters. FireReady sends the chart its fire events
 * and may start Volley, whose waits end in ProjectileCreate; alternatively the head's animation
 * event calls ProjectileCreate directly. The end of the fire animation sends the chart back to
 * idle. Subclasses change timing and shots through the virtual methods, while all waits and
 * animation speeds are scaled by animeScale, so a slowed plant also fires more slowly.
 */
#include "game/Prefab/Character/Plant/HeadShooter/HeadShooter.h"

#include <limits>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"
#include "game/Script/Component/FireConponent.h"

namespace game {

ENG_REGISTER(game::HeadShooter, "HeadShooter") {
    ENG_METHOD(IdleEntered);
    ENG_METHOD(IdleProcessing);
    ENG_METHOD(FireEntered);
    ENG_METHOD(FireProcessing);
    ENG_METHOD(FireReady);
    ENG_METHOD(FireOver);
    ENG_METHOD(ProjectileCreate);
    ENG_METHOD(_on_head_sprite_animation_event);
    ENG_METHOD(_on_head_sprite_animation_completed);
}

void HeadShooter::OnReady() {
    BattlePlant::OnReady();
    headSprite_ = FindUnique<eng::SkeletonSprite>("HeadSprite");
    bodySprite_ = FindUnique<eng::SkeletonSprite>("BodySprite");
    fire_ = FindUnique<FireConponent>("FireConponent");
    fireSound_ = eng::AudioStream::Load(kFireSound);
}

// Without a fire component this is 0, so code that divides by it must handle zero.
double HeadShooter::Interval() const {
    FireConponent* fire = fire_.Get();
    return fire ? fire->fireInterval : 0.0;
}

double HeadShooter::WaitT(double factor) const {
    // Standing still (frozen, stopped, buttered) the wait never ends: no endless timer is made.
    if (!(animeScale > 0.0)) return std::numeric_limits<double>::infinity();
    // Factor 0.25 at interval 0.4 and half speed waits 0.25 * 0.4 / 0.5 = 0.2 s. A wait already
    // begun keeps its length if the speed changes later.
    return factor * Interval() / animeScale;
}

bool HeadShooter::Playing(eng::SkeletonSprite* sprite, const char* animation) {
    auto entry = sprite ? sprite->GetCurrent() : nullptr;
    return entry && entry->GetAnimationName() == animation;
}

void HeadShooter::PlayOn(eng::SkeletonSprite* sprite, const char* animation, bool loop, bool seek) {
    if (!sprite) return;
    auto entry = sprite->SetAnimation(animation, loop);
    if (seek && entry) entry->SetTrackTime(kFireSeek);
}

void HeadShooter::FollowBody(eng::SkeletonSprite* head) const {
    eng::SkeletonSprite* body = bodySprite_.Get();
    auto bodyEntry = body ? body->GetCurrent() : nullptr;
    auto headEntry = head ? head->GetCurrent() : nullptr;
    // The head's track is set to the body's time on every idle step, which removes any offset left
    // by a fire animation. If either has no current entry, nothing is changed.
    if (bodyEntry && headEntry) headEntry->SetTrackTime(bodyEntry->GetAnimationTime());
}

void HeadShooter::IdleEntered() {
    PlayOn(headSprite_.Get(), "HeadIdle", true);
}

void HeadShooter::IdleProcessing(double /*delta*/) {
    eng::SkeletonSprite* head = headSprite_.Get();
    FollowBody(head);
    if (head) head->SetTimeScale(animeScale);
    if (eng::SkeletonSprite* body = bodySprite_.Get()) body->SetTimeScale(animeScale);
}

void HeadShooter::FireEntered() {
    PlayOn(headSprite_.Get(), "HeadFire", false, SeekFire());
}

void HeadShooter::FireProcessing(double /*delta*/) {
    // Set again on each step, so a change of interval or animeScale acts in the middle of an
    // animation.
    if (eng::SkeletonSprite* head = headSprite_.Get()) head->SetTimeScale(HeadFireScale() * animeScale);
    if (eng::SkeletonSprite* body = bodySprite_.Get()) body->SetTimeScale(animeScale);
}

void HeadShooter::FireReady() {
    // Both events are sent without asking which state the chart is in.
    SendChart("IdleToFire");
    SendChart("FireToFire");
    // Runs as a task of its own, so the timed shots do not depend on the head's animation events.
    if (TimedShots()) StartTask(Volley());
}

void HeadShooter::FireOver() {
    SendChart("FireToIdle");
}

eng::Task HeadShooter::Volley() {
    co_await eng::Wait(WaitT(Lead()));
    ProjectileCreate();
}

void HeadShooter::ProjectileCreate() {
    Shoot(fire_.Get(), {kShotSpeed, 0.0});
    FireSound();
}

void HeadShooter::Shoot(FireConponent* component, eng::Vec2 velocity, eng::Vec2 offset) {
    // A volley may resume from its wait after the plant was destroyed, so this is checked at every
    // shot.
    if (!component || IsDestroyed()) return;
    // A plant with scale.x of -1 turns (500, 0) into (-500, 0). The offset is passed on
    // unmirrored.
    component->ProjectileCreate({velocity.x * scale.x, velocity.y * scale.y}, camp, offset);
}

void HeadShooter::FireSound() {
    if (IsDestroyed()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->AudioPlay(fireSound_, "Sfx");
}

void HeadShooter::_on_head_sprite_animation_event(eng::SkeletonSprite* /*sprite*/,
                                                  eng::AnimationState* /*state*/,
                                                  std::shared_ptr<eng::TrackEntry> /*entry*/,
                                                  std::string event) {
    // A subclass for which both TimedShots and EventShots hold would fire from both paths.
    if (event == "Fire" && EventShots()) ProjectileCreate();
}

void HeadShooter::_on_head_sprite_animation_completed(eng::SkeletonSprite* /*sprite*/,
                                                      eng::AnimationState* /*state*/,
                                                      std::shared_ptr<eng::TrackEntry> /*entry*/) {
    // Only a finished "HeadFire" leaves Fire; completions while the head shows another animation
    // are ignored.
    if (Playing(headSprite_.Get(), "HeadFire")) FireOver();
}

}  // namespace game
