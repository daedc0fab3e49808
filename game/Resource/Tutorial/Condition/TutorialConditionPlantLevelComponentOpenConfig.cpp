#include "game/Resource/Tutorial/Condition/TutorialConditionPlantLevelComponentOpenConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"

namespace game {

ENG_REGISTER(game::TutorialConditionPlantLevelComponentOpenConfig,
             "TutorialConditionPlantLevelComponentOpenConfig") {
    ENG_PROP(plantName);
    ENG_METHOD(Step);
}

bool TutorialConditionPlantLevelComponentOpenConfig::Step() {
    BattleManager* battle = Battle();
    if (!battle) return false;
    for (BattlePlant* plant : battle->FindPlant(plantName))
        if (auto* levels = dynamic_cast<LevelComponent*>(plant->levelComponent.Get());
            levels && levels->IsTableOpen())
            return true;
    return false;
}

}  // namespace game
