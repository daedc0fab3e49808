#include "game/Core/TutorialManager.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BroadCastManager.h"

namespace game {

ENG_REGISTER(TutorialManager, "TutorialManager") {
    ENG_PROP(currentTutoroal);
    ENG_PROP(currentStep);
    ENG_PROP(stepExe);
    ENG_METHOD(TutorialClear);
    ENG_SIGNAL(tutorialFinish);
}

TutorialManager* TutorialManager::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<TutorialManager>("TutorialManager") : nullptr;
}

void TutorialManager::TutorialClear() {
    currentTutoroal.reset();
    currentStep = 0;
    stepExe = false;
    if (auto* broadCast = BroadCastManager::Find(GetTree())) broadCast->BraodCastClear();
}

}  // namespace game
