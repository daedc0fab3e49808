#pragma once
#include <memory>

#include "engine/core/Signal.h"
#include "engine/resource/Resource.h"
#include "engine/scene/Node.h"

namespace eng {
class SceneTree;
}

namespace game {

/// Runs one tutorial at a time for the whole run. So far it can only be cleared; entering and
/// stepping tutorials come with the tutorial records.
class TutorialManager : public eng::Node {
    ENG_CLASS(TutorialManager, eng::Node)
public:
    TutorialManager() : eng::Node("TutorialManager") {}

    static TutorialManager* Find(eng::SceneTree* tree);

    /// The running tutorial, none when idle.
    std::shared_ptr<eng::Resource> currentTutoroal;
    int currentStep = 0;
    bool stepExe = false;

    eng::Signal<> tutorialFinish;

    /// Stops any tutorial without recording it, and empties the banner.
    void TutorialClear();
};

}  // namespace game
