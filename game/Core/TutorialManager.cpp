#include "game/Core/TutorialManager.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BroadCastManager.h"

namespace game {

ENG_REGISTER(TutorialManager, "TutorialManager") {
    c.Prop("currentTutoroal", &TutorialManager::currentTutoroal);
    c.Prop("currentStep", &TutorialManager::currentStep);
    c.Prop("stepExe", &TutorialManager::stepExe);
    c.Method("TutorialClear", &TutorialManager::TutorialClear);
    c.Sig("tutorialFinish", &TutorialManager::tutorialFinish);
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
