#include "game/Resource/Tutorial/Condition/TutorialConditionPlantNumConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::TutorialConditionPlantNumConfig, "TutorialConditionPlantNumConfig") {
    ENG_PROP(plantName);
    ENG_PROP(num);
    ENG_METHOD(Step);
}

bool TutorialConditionPlantNumConfig::Step() {
    BattleManager* battle = Battle();
    return battle && static_cast<int>(battle->FindPlant(plantName).size()) >= num;
}

}  // namespace game
