#include "engine/scene/Timer.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Timer, "Timer") {
    c.Prop("waitTime", &Timer::waitTime);
    c.Prop("oneShot", &Timer::oneShot);
    c.Prop("autostart", &Timer::autostart);
    c.Method("Start", &Timer::Start, {Value(-1.0)});
    c.Method("Stop", &Timer::Stop);
    c.Method("IsStopped", &Timer::IsStopped);
    c.Method("GetTimeLeft", &Timer::GetTimeLeft);
    c.Sig("timeout", &Timer::timeout);
}

void Timer::OnReady() {
    if (autostart) Start();
}

void Timer::Start(double seconds) {
    if (seconds > 0.0) waitTime = seconds;
    timeLeft_ = std::isnan(waitTime) ? INFINITY : waitTime;
    stopped_ = false;
}

void Timer::Process(double delta) {
    if (stopped_) return;
    timeLeft_ -= delta;
    // Rounding of summed frame times must not push a due timeout into the next frame.
    if (timeLeft_ > kTimeEpsilon) return;
    if (oneShot) {
        stopped_ = true;
        timeLeft_ = 0.0;
    } else {
        timeLeft_ += waitTime > 0.0 ? waitTime : 0.0;
        if (timeLeft_ <= kTimeEpsilon) timeLeft_ = waitTime;
    }
    timeout.Emit();
}

}  // namespace eng
