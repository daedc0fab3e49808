/*
 * Runs a back head beside the inherited front one. Each state method calls its HeadShooter
 * counterpart first, then plays or scales the same state on the back sprite. Back peas come from
 * Volley's timer below an interval of 0.8 and from the animation event from 0.8 on, so one source
 * serves a given interval.
 */
#include "game/Prefab/Character/Plant/SplitPea/SplitPea.h"

#include "engine/anim/SkeletonSprite.h"
#include "engine/core/ClassDB.h"
#include "engine/statechart/StateChart.h"
#include "game/Script/Component/FireConponent.h"

namespace game {

ENG_REGISTER(game::SplitPea, "SplitPea") {
    ENG_METHOD(ProjectileBackCreate);
    ENG_METHOD(_on_headback_sprite_animation_event);
}

void SplitPea::OnReady() {
    TunedHeadShooter::OnReady();
    headBackSprite_ = FindUnique<eng::SkeletonSprite>("HeadBackSprite");
    fireBack_ = FindUnique<FireConponent>("FireConponentBack");
}

void SplitPea::IdleEntered() {
    HeadShooter::IdleEntered();
    PlayOn(headBackSprite_.Get(), "HeadBackIdle", true);
}

void SplitPea::IdleProcessing(double delta) {
    HeadShooter::IdleProcessing(delta);
    eng::SkeletonSprite* back = headBackSprite_.Get();
    FollowBody(back);
    if (back) back->SetTimeScale(animeScale);
}

void SplitPea::FireEntered() {
    HeadShooter::FireEntered();
    PlayOn(headBackSprite_.Get(), "HeadBackFire", false, SeekFire());
    StartTask(BackReplay(++fireEntry_));
}

eng::Task SplitPea::BackReplay(int entry) {
    co_await eng::Wait(WaitT(0.3));
    eng::StateChart* chart = GetStateChart();
    // The replay belongs to one entry into Fire: if the state was left, or left and entered again,
    // during the wait, one of these tests fails and the newer entry's own replay does the work.
    if (entry != fireEntry_ || !chart || !chart->IsInState("Fire")) co_return;
    PlayOn(headBackSprite_.Get(), "HeadBackFire", false, SeekFire());
}

void SplitPea::FireProcessing(double delta) {
    HeadShooter::FireProcessing(delta);
    if (eng::SkeletonSprite* back = headBackSprite_.Get()) back->SetTimeScale(HeadFireScale() * animeScale);
}

eng::Task SplitPea::Volley() {
    // With an interval of 0.6 the front pea is left to its event and the back peas leave at 0.2T
    // and 0.4T; at 0.9 nothing is timed here.
    const double interval = Interval();
    co_await eng::Wait(WaitT(0.2));
    if (interval < 0.5) ProjectileCreate();
    if (interval >= 0.8) co_return;
    ProjectileBackCreate();
    co_await eng::Wait(WaitT(0.2));
    ProjectileBackCreate();
}

void SplitPea::ProjectileBackCreate() {
    Shoot(fireBack_.Get(), {-kShotSpeed, 0.0});
    FireSound();
}

void SplitPea::_on_headback_sprite_animation_event(eng::SkeletonSprite* /*sprite*/,
                                                   eng::AnimationState* /*state*/,
                                                   std::shared_ptr<eng::TrackEntry> /*entry*/,
                                                   std::string event) {
    if (event == "Fire" && Interval() >= 0.8) ProjectileBackCreate();
}

}  // namespace game
