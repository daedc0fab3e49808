#pragma once
#include "engine/core/LiveCount.h"
#include "engine/scene/Node.h"

namespace eng {

/// Timer node: counts down in its own processing (so it pauses with its processing mode and
/// follows the time scale) and emits timeout.
class Timer : public Node {
    ENG_CLASS(Timer, Node)
public:
    Timer() : Node("Timer") {}

    double waitTime = 1.0;
    bool oneShot = false;
    bool autostart = false;

    void Start(double seconds = -1.0);
    void Stop() {
        stopped_ = true;
        timeLeft_ = 0.0;
    }
    bool IsStopped() const { return stopped_; }
    double GetTimeLeft() const { return stopped_ ? 0.0 : timeLeft_; }

    Signal<> timeout;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    double timeLeft_ = 0.0;
    bool stopped_ = true;
    [[no_unique_address]] LiveCounted<live::Timers> liveCount_;
};

}  // namespace eng
