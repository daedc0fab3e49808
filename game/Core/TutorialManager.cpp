/*
 * Steps through a tutorial as a small state machine driven by Process. TutorialExecute starts a
 * step and sets stepExe; Process polls that step, and once it is met clears stepExe, calls Exit
 * and moves on, either at once or after the step's timed message has run out. StepOver raises
 * currentStep and calls TutorialExecute again, which finishes the tutorial when no step is left.
 * Waits run on a child node and carry a run number, so one left from an earlier run cannot advance
 * a later one.
 */
#include "game/Core/TutorialManager.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Task.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(TutorialManager, "TutorialManager") {
    ENG_PROP(currentTutoroal);
    ENG_PROP(currentStep);
    ENG_PROP(stepExe);
    ENG_METHOD(TutorialEnter);
    ENG_METHOD(TutorialExecute);
    ENG_METHOD(TutorialClear);
    ENG_SIGNAL(tutorialFinish);
}

TutorialManager* TutorialManager::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<TutorialManager>("TutorialManager") : nullptr;
}

void TutorialManager::TutorialEnter(std::shared_ptr<TutorialConfig> tutorial) {
    if (!tutorial) return;
    GameSaveManager* save = GameSaveManager::Find(GetTree());
    if (eng::DictPtr record = save ? save->GetSaveTutorial() : nullptr) {
        // A missing key is added as false in the live record only; nothing is written to disk
        // here. A value that is not a flag counts as unfinished, so the tutorial runs.
        const eng::Value* done = record->Find(tutorial->saveKey);
        if (!done)
            record->Set(tutorial->saveKey, eng::Value(false));
        else if (done->IsBool() && done->AsBool())
            return;
    }
    // Ends any wait of the previous tutorial before its state is replaced.
    EndRun();
    currentTutoroal = std::move(tutorial);
    currentStep = 0;
    stepExe = false;
    TutorialExecute();
}

void TutorialManager::TutorialExecute() {
    if (!currentTutoroal) return;
    // With two steps, indices 0 and 1 are started, and the call with currentStep at 2 ends the
    // tutorial.
    if (currentStep >= currentTutoroal->GetStepNum()) {
        GameSaveManager* save = GameSaveManager::Find(GetTree());
        if (eng::DictPtr record = save ? save->GetSaveTutorial() : nullptr) {
            record->Set(currentTutoroal->saveKey, eng::Value(true));
            save->SaveGame();
        }
        // The state is cleared before the signal, so a listener sees an idle manager and can start
        // another tutorial.
        currentTutoroal.reset();
        stepExe = false;
        tutorialFinish.Emit();
        return;
    }
    std::shared_ptr<TutorialStepConfig> step = currentTutoroal->GetTutorialStep(currentStep);
    if (std::shared_ptr<BroadCastConfig> message = step ? step->GetBroadCast() : nullptr)
        if (auto* broadCast = BroadCastManager::Find(GetTree())) broadCast->BroadCastAdd(message);
    if (step) step->Enter();
    // Set even when the step is null: the next poll then treats it as met and goes on.
    stepExe = true;
}

void TutorialManager::TutorialClear() {
    EndRun();
    currentTutoroal.reset();
    currentStep = 0;
    stepExe = false;
    if (auto* broadCast = BroadCastManager::Find(GetTree())) broadCast->BraodCastClear();
}

void TutorialManager::Process(double) {
    if (!stepExe || !currentTutoroal) return;
    if (eng::SceneTree* tree = GetTree(); tree && tree->GetFrame() == unpolledFrame_) return;
    // The step is held alive here: meeting it may end the tutorial that holds it.
    std::shared_ptr<TutorialStepConfig> step = currentTutoroal->GetTutorialStep(currentStep);
    if (step && !step->Step()) return;
    // Cleared before the message wait, so the met step is not polled or exited again while its
    // message is still showing.
    stepExe = false;
    if (step) step->Exit();
    if (!currentTutoroal) return;  // Exit ended the run.

    std::shared_ptr<BroadCastConfig> message = step ? step->GetBroadCast() : nullptr;
    auto* broadCast = BroadCastManager::Find(GetTree());
    if (message && broadCast) {
        if (message->broadCastTime == -1.0) {
            // Lets the next message replace the held one.
            broadCast->Next();
        } else if (MessagePending(*message)) {
            auto* waiter = waiter_.Get();
            if (!waiter) {
                waiter = Make<eng::Node>("TutorialWait");
                waiter_ = waiter;
            }
            waiter->StartTask(WaitMessageOver(message, run_));
            return;
        }
    }
    StepOver();
}

void TutorialManager::EndRun() {
    // QueueFree leaves the waiter alive until later, so its wait could still resume; the new
    // number makes it return without advancing. The handle is dropped so that the next run makes
    // its own waiter.
    ++run_;
    if (auto* waiter = waiter_.Get()) waiter->QueueFree();
    waiter_ = {};
}

void TutorialManager::StepOver() {
    ++currentStep;
    TutorialExecute();
}

// Messages are matched by address, so another message with equal contents does not hold the step
// back. It counts as pending while queued or while its time is running.
bool TutorialManager::MessagePending(const BroadCastConfig& message) const {
    auto* broadCast = BroadCastManager::Find(GetTree());
    if (!broadCast) return false;
    const auto& queue = broadCast->broadCastList;
    bool queued = std::any_of(queue.begin(), queue.end(),
                              [&](const std::shared_ptr<BroadCastConfig>& m) { return m.get() == &message; });
    return queued || broadCast->IsTiming(&message);
}

eng::Task TutorialManager::WaitMessageOver(std::shared_ptr<BroadCastConfig> message, uint64_t run) {
    // Another message may end first; the step goes on once its own has run out.
    while (true) {
        auto* broadCast = BroadCastManager::Find(GetTree());
        if (!broadCast) co_return;
        co_await eng::WaitSignal(broadCast->broadCastOver);
        // Checked first after every resume: if the wait began as run 4 and run_ is now 5,
        // currentStep belongs to another run.
        if (run != run_) co_return;
        if (!MessagePending(*message)) break;
    }
    StepOver();
    // The banner's time-out comes within this frame's walk, before or after this service's poll;
    // either way the new step is first polled in the next frame.
    if (eng::SceneTree* tree = GetTree()) unpolledFrame_ = tree->GetFrame();
}

}  // namespace game
