#include "game/Resource/Tutorial/Condition/TutorialConditionPlantLevelConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"

namespace game {

ENG_REGISTER(game::TutorialConditionPlantLevelConfig, "TutorialConditionPlantLevelConfig") {
    ENG_PROP(plantName);
    ENG_PROP(level);
    ENG_PROP(num);
    ENG_METHOD(Step);
}

bool TutorialConditionPlantLevelConfig::Step() {
    BattleManager* battle = Battle();
    if (!battle) return false;
    int reached = 0;
    for (BattlePlant* plant : battle->FindPlant(plantName)) {
        auto* levels = dynamic_cast<LevelComponent*>(plant->levelComponent.Get());
        if (levels && levels->currentLevel >= level) ++reached;
    }
    return reached >= num;
}

}  // namespace game
