/*
 * Counts a node down by each frame's delta and emits a signal when the wait runs out, taking
 * itself out of the frame walk whenever it stops.
 */
#include "engine/scene/Timer.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Timer, "Timer") {
    ENG_PROP(waitTime);
    ENG_PROP(oneShot);
    ENG_PROP(autostart);
    ENG_METHOD(Start, Value(-1.0));
    ENG_METHOD(Stop);
    ENG_METHOD(IsStopped);
    ENG_METHOD(GetTimeLeft);
    ENG_SIGNAL(timeout);
}

void Timer::OnReady() {
    if (autostart) Start();
}

void Timer::Start(double seconds) {
    if (seconds > 0.0) waitTime = seconds;
    timeLeft_ = std::isnan(waitTime) ? INFINITY : waitTime;
    stopped_ = false;
    SetResting(false);
}

void Timer::Process(double delta) {
    if (stopped_) return;
    timeLeft_ -= delta;
    // Rounding of summed frame times must not push a due timeout into the next frame.
    if (timeLeft_ > kTimeEpsilon) return;
    if (oneShot) {
        stopped_ = true;
        timeLeft_ = 0.0;
        SetResting(true);
    } else {
        // Carries the overshoot into the next period: 0.1 left, a 0.25 delta and a 0.5 wait leave
        // 0.35. If that is still not positive, the full wait restarts, so missed periods are
        // dropped.
        timeLeft_ += waitTime > 0.0 ? waitTime : 0.0;
        if (timeLeft_ <= kTimeEpsilon) timeLeft_ = waitTime;
    }
    timeout.Emit();
}

}  // namespace eng
