#include "game/Resource/Tutorial/TutorialConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::TutorialConfig, "TutorialConfig") {
    ENG_PROP(saveKey);
    ENG_PROP(step);
    ENG_METHOD(GetTutorialStep);
    ENG_METHOD(GetStepNum);
}

std::shared_ptr<TutorialStepConfig> TutorialConfig::GetTutorialStep(int index) const {
    if (index < 0 || index >= GetStepNum()) return nullptr;
    return step[static_cast<size_t>(index)];
}

}  // namespace game
