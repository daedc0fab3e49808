#include "game/Resource/Tutorial/TutorialStepConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::TutorialStepConfig, "TutorialStepConfig") {
    ENG_PROP(broadCastUse);
    ENG_PROP(broadCastConfig);
    ENG_PROP(conditionList);
    ENG_METHOD(Enter);
    ENG_METHOD(Exit);
    ENG_METHOD(Step);
}

bool TutorialStepConfig::Step() {
    for (size_t i = 0; i < conditionList.size(); ++i)
        if (conditionList[i] && !conditionList[i]->Step()) return false;
    return true;
}

}  // namespace game
