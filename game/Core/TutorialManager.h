#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "game/Resource/Tutorial/TutorialConfig.h"

namespace eng {
class SceneTree;
class Task;
}  // namespace eng

namespace game {

/// Runs one tutorial at a time for the whole run: shows each step's message, polls the step's
/// conditions every frame, and records the tutorial in the profile's save when its last step is
/// met. A screen change clears it unrecorded, so it runs again on the next attempt.
class TutorialManager : public eng::Node {
    ENG_CLASS(TutorialManager, eng::Node)
public:
    TutorialManager() : eng::Node("TutorialManager") {}

    static TutorialManager* Find(eng::SceneTree* tree);

    /// The running tutorial, none when idle.
    std::shared_ptr<TutorialConfig> currentTutoroal;
    int currentStep = 0;
    /// The current step has started and its conditions are polled.
    bool stepExe = false;

    eng::Signal<> tutorialFinish;

    /// Starts `tutorial` unless the current profile has finished it. Without a profile it runs
    /// but is not recorded.
    void TutorialEnter(std::shared_ptr<TutorialConfig> tutorial);
    /// Starts the current step, or finishes the tutorial after its last.
    void TutorialExecute();
    /// Stops any tutorial without recording it, and empties the banner.
    void TutorialClear();

    void Process(double delta) override;

private:
    /// The met step's timed message still has to run out before the next step.
    bool MessagePending(const BroadCastConfig& message) const;
    /// Goes on to the next step.
    void StepOver();
    /// Forgets the current run and ends its wait.
    void EndRun();
    eng::Task WaitMessageOver(std::shared_ptr<BroadCastConfig> message, uint64_t run);

    /// Names the current run: a wait begun by an earlier run does nothing when it ends.
    uint64_t run_ = 0;
    /// The frame in which a step started after a wait; it is not polled in that frame.
    uint64_t unpolledFrame_ = UINT64_MAX;
    /// Owns the wait for the banner, so clearing the tutorial ends that wait with it.
    eng::Weak<eng::Node> waiter_;
};

}  // namespace game
