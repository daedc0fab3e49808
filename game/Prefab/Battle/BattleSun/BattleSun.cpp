/*
 * Runs one sun through repeated uses. Init resets what the last use left behind, then the sun ends
 * in one of two ways: ButtonPressed, from a click or the automatic timer, flies it to the counter
 * and reports its worth, while DieDown fades it out unpaid. The flags `die` and `isCollect` keep
 * the two apart. Both finish in Over, which gives the sun back once per Init.
 */
#include "game/Prefab/Battle/BattleSun/BattleSun.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"

namespace game {

ENG_REGISTER(game::BattleSun, "BattleSun") {
    ENG_PROP(sunNum);
    ENG_PROP(die);
    ENG_PROP(isCollect);
    ENG_PROP(aliveTime);
    ENG_PROP(bodyMoveComponent);
    ENG_METHOD(Init);
    ENG_METHOD(ButtonPressed);
    ENG_METHOD(Collection);
    ENG_METHOD(MoveStopTime);
    ENG_METHOD(DieDownTime);
    ENG_METHOD(MoveStop);
    ENG_METHOD(DieDown);
    ENG_METHOD(Over);
    ENG_SIGNAL(collect);
}

void BattleSun::OnReady() {
    Node2D::OnReady();
    button_ = dynamic_cast<eng::BaseButton*>(GetNodeOrNull("%Button"));
    moveStopTimer_ = dynamic_cast<eng::Timer*>(GetNodeOrNull("%MoveStopTimer"));
    dieDownTimer_ = dynamic_cast<eng::Timer*>(GetNodeOrNull("%DieDownTimer"));
    automaticCollectTimer_ = dynamic_cast<eng::Timer*>(GetNodeOrNull("%AutomaticCollectTimer"));
    if (!bodyMoveComponent)
        bodyMoveComponent = dynamic_cast<BodyMoveComponent*>(GetNodeOrNull("%BodyMoveComponent"));
    BattleManager* battle = GetTree() ? GetTree()->GetServiceAs<BattleManager>("BattleManager") : nullptr;
    if (auto* control = dynamic_cast<SunControl*>(battle ? battle->GetSunControl() : nullptr))
        collect.Connect(control, [control](int num) { control->SunCollect(num); });
    if (eng::BaseButton* button = button_.Get()) button->pressed.Connect(this, [this] { ButtonPressed(); });
    if (eng::Timer* t = moveStopTimer_.Get()) t->timeout.Connect(this, [this] { MoveStop(); });
    if (eng::Timer* t = dieDownTimer_.Get()) t->timeout.Connect(this, [this] { DieDown(); });
    if (eng::Timer* t = automaticCollectTimer_.Get()) t->timeout.Connect(this, [this] { ButtonPressed(); });
    // A new sun readies itself here; one taken into use again is readied by another Init call.
    Init();
}

void BattleSun::StopTween() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void BattleSun::SetAlpha(double a) {
    modulate.a = a;
}

void BattleSun::Init() {
    // If the sun waits hidden in use 1 and is reused before the wait ends, use_ is 2 when the old
    // timer fires, and 1 != 2 makes it do nothing.
    const int use = ++use_;
    returned_ = false;
    StopTween();
    SetAlpha(1.0);
    die = false;
    isCollect = false;
    // A use starts with no timer of the last one running.
    for (eng::Timer* t : {moveStopTimer_.Get(), dieDownTimer_.Get(), automaticCollectTimer_.Get()})
        if (t) t->Stop();
    // ButtonPressed left this at Pass if the last use was collected.
    if (eng::BaseButton* button = button_.Get()) button->mouseFilter = eng::MouseFilter::Stop;
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    if (aliveTime != 0.0) {
        Hide();
        SetProcessMode(eng::ProcessMode::Disabled);
        // A tree timer, so the wait runs on while the sun itself is switched off; it shows the sun
        // only for the use that asked.
        tree->CreateTimer(aliveTime)->timeout.Connect(this, [this, use] {
            if (use != use_) return;
            Show();
            SetProcessMode(eng::ProcessMode::Inherit);
        });
    }
    BattleManager* battle = tree->GetServiceAs<BattleManager>("BattleManager");
    eng::Timer* automatic = automaticCollectTimer_.Get();
    if (battle && battle->sunAutomaticCollect && automatic && automatic->IsStopped())
        automatic->Start(kAutomaticCollectTime);
    if (IsInsideTree()) {
        // 25 sun gives scale 1.0 and 15 gives 0.6; 5 would give 0.2 and is raised to 0.25, while
        // 50 would give 2.0 and is held at 1.5.
        double to = std::clamp(sunNum / 25.0, 0.25, 1.5);
        scale = {0.25, 0.25};
        tween_ = CreateTween();
        tween_->TweenProperty(this, "scale", eng::Vec2{to, to}, 0.25);
    }
}

void BattleSun::ButtonPressed() {
    // A second click, or the automatic timer after a click, must not pay for the sun twice.
    if (die || isCollect) return;
    isCollect = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->AudioMemberPlay("Sun");
    // Otherwise the mover and the tween below could both set the position.
    MoveStop();
    // The collected sun can no longer die on the way to the counter.
    if (eng::Timer* t = dieDownTimer_.Get()) t->Stop();
    if (eng::Timer* t = automaticCollectTimer_.Get()) t->Stop();
    if (eng::BaseButton* button = button_.Get()) button->mouseFilter = eng::MouseFilter::Pass;
    if (!IsInsideTree()) return;
    StopTween();
    tween_ = CreateTween();
    tween_->SetTrans(eng::Trans::Cubic).SetEase(eng::Ease::Out);
    eng::Vec2 to = kCounterPos;
    // The counter's place is global, but the tween sets a position relative to the parent: under
    // an unscaled, unrotated parent at (100, 0) the target is (-60, 32).
    if (auto* parent2d = dynamic_cast<eng::Node2D*>(GetParent())) to = parent2d->ToLocal(kCounterPos);
    tween_->TweenProperty(this, "position", to, 0.5);
    // The fade follows the 0.5 s flight, so the worth is reported about 0.75 s after the click.
    tween_->TweenMethod([this](const eng::Value& v) { SetAlpha(v.AsReal()); }, 1.0, 0.0, 0.25);
    tween_->TweenCallback([this] {
        // Dropped first, so that StopTween in Over does not kill the tween whose callback is
        // running.
        tween_ = nullptr;
        Collection();
    });
}

void BattleSun::Collection() {
    collect.Emit(sunNum);
    Over();
}

// Call this after Init, which stops the timer; the same goes for DieDownTime.
void BattleSun::MoveStopTime(double seconds) {
    if (eng::Timer* t = moveStopTimer_.Get()) t->Start(seconds);
}

void BattleSun::DieDownTime(double seconds) {
    if (eng::Timer* t = dieDownTimer_.Get()) t->Start(seconds);
}

void BattleSun::MoveStop() {
    if (BodyMoveComponent* mover = bodyMoveComponent.Get()) mover->MoveClear();
}

void BattleSun::DieDown() {
    // A sun on its way to the counter is collected, not lost.
    if (die || isCollect) return;
    die = true;
    if (eng::Timer* t = automaticCollectTimer_.Get()) t->Stop();
    if (!IsInsideTree()) {
        Over();
        return;
    }
    StopTween();
    tween_ = CreateTween();
    tween_->SetTrans(eng::Trans::Cubic).SetEase(eng::Ease::Out);
    tween_->TweenMethod([this](const eng::Value& v) { SetAlpha(v.AsReal()); }, modulate.a, 0.0, 0.25);
    tween_->TweenCallback([this] {
        tween_ = nullptr;
        Over();
    });
}

void BattleSun::Over() {
    // Init clears this mark; without it a second call would push or free the same sun again.
    if (returned_) return;
    returned_ = true;
    StopTween();
    SetProcessMode(eng::ProcessMode::Disabled);
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
