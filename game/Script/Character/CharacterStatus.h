#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Timer.h"

namespace game {

/// A character's five timed statuses (butter, slow, freeze, stop, turned back). A status holds
/// exactly while its one-shot timer runs; the timers are children of the character, so they pause
/// and die with it. The type keeps the timing rules; the character decides who may be affected and
/// what a status does to it.
class CharacterStatus {
public:
    eng::Weak<eng::Timer> butterTimer, speedDownTimer, frazeTimer, stopTimer, backTimer;

    /// Makes the five timers under owner ("ButterTimer", "SpeedDownTimer", "FrazeTimer",
    /// "StopTimer", "BackTimer").
    void MakeTimers(eng::Node* owner);

    bool Buttered() const { return Running(butterTimer); }
    bool Slowed() const { return Running(speedDownTimer); }
    bool Frozen() const { return Running(frazeTimer); }
    bool Stopped() const { return Running(stopTimer); }
    bool TurnedBack() const { return Running(backTimer); }

    void Butter(double time) { Start(butterTimer.Get(), time); }
    void Stop(double time) { Start(stopTimer.Get(), time); }
    /// Freezes; a slow of speedDownTime (when positive) follows at the freeze timer's next time-out.
    void Freeze(double time, double speedDownTime);
    /// Slowing only ever lengthens.
    void SpeedDown(double time);
    /// Turns the character round once more; every turn is undone at the back timer's time-out.
    void Back(double time);
    /// Fire: ends freezing and slowing at once, and drops the slows that were to follow a freeze.
    void Thaw();

    /// The slows queued since the last freeze time-out, handed over once.
    std::vector<double> TakeFollowingSlows();
    /// How many turns to undo, handed over once.
    int TakeTurnsToUndo();

    static bool Running(const eng::Weak<eng::Timer>& timer) {
        eng::Timer* t = timer.Get();
        return t && !t->IsStopped();
    }
    /// Starts timer; a status of no length ends on the next frame, with its time-out (a Timer would
    /// otherwise reuse its last wait).
    static void Start(eng::Timer* timer, double time);

private:
    std::vector<double> pendingSpeedDown_;
    int pendingBackUndo_ = 0;
};

}  // namespace game
