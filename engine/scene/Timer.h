#pragma once
#include "engine/core/LiveCount.h"
#include "engine/scene/Node.h"

namespace eng {

/// Timer node: counts down in its own processing (so it pauses with its processing mode and
/// follows the time scale) and emits timeout.
class Timer : public Node {
    ENG_CLASS(Timer, Node)
public:
    // A stopped timer has nothing to count: it rests out of the frame walk until it is started.
    Timer() : Node("Timer") { SetResting(true); }

    double waitTime = 1.0;
    bool oneShot = false;
    bool autostart = false;

    void Start(double seconds = -1.0);
    void Stop() {
        stopped_ = true;
        timeLeft_ = 0.0;
        SetResting(true);
    }
    bool IsStopped() const { return stopped_; }
    double GetTimeLeft() const { return stopped_ ? 0.0 : timeLeft_; }

    Signal<> timeout;

    // Final: resting while stopped must never skip a subclass's step.
    void Process(double delta) final;

protected:
    void OnReady() override;

private:
    double timeLeft_ = 0.0;
    bool stopped_ = true;
    [[no_unique_address]] LiveCounted<live::Timers> liveCount_;
};

}  // namespace eng
