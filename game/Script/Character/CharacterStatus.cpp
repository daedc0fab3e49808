/*
 * Keeps the timing rules of the timed statuses. Each status runs on a one-shot timer, started
 * through Start. Slows that follow a freeze and turns to be undone are gathered beside the timers
 * until the Take methods hand them over and empty the store.
 */
#include "game/Script/Character/CharacterStatus.h"

namespace game {

namespace {
constexpr double kInstantStatus = 1e-6;
}

void CharacterStatus::MakeTimers(eng::Node* owner) {
    auto make = [owner](const char* name) {
        auto* timer = owner->Make<eng::Timer>();
        timer->SetName(name);
        timer->oneShot = true;
        return timer;
    };
    butterTimer = make("ButterTimer");
    speedDownTimer = make("SpeedDownTimer");
    frazeTimer = make("FrazeTimer");
    stopTimer = make("StopTimer");
    backTimer = make("BackTimer");
}

void CharacterStatus::Start(eng::Timer* timer, double time) {
    if (!timer) return;
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(time > 0.0)) time = kInstantStatus;
    timer->Start(time);
}

void CharacterStatus::Freeze(double time, double speedDownTime) {
    Start(frazeTimer.Get(), time);
    // Queued, not overwritten: freezing twice before the time-out leaves two slows to follow.
    if (speedDownTime > 0.0) pendingSpeedDown_.push_back(speedDownTime);
}

void CharacterStatus::SpeedDown(double time) {
    eng::Timer* timer = speedDownTimer.Get();
    // With 3 seconds left, a slow of 2 changes nothing and one of 5 restarts the timer at 5.
    if (timer && timer->GetTimeLeft() < time) Start(timer, time);
}

void CharacterStatus::Back(double time) {
    // Counted because a second turn restarts the same timer, so one time-out may have several
    // turns to undo.
    ++pendingBackUndo_;
    Start(backTimer.Get(), time);
}

void CharacterStatus::Thaw() {
    if (eng::Timer* t = frazeTimer.Get()) t->Stop();
    if (eng::Timer* t = speedDownTimer.Get()) t->Stop();
    pendingSpeedDown_.clear();
}

std::vector<double> CharacterStatus::TakeFollowingSlows() {
    std::vector<double> follow;
    follow.swap(pendingSpeedDown_);
    return follow;
}

int CharacterStatus::TakeTurnsToUndo() {
    int n = pendingBackUndo_;
    pendingBackUndo_ = 0;
    return n;
}

}  // namespace game
