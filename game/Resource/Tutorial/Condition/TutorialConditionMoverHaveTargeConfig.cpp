/*
 * Finds the plant control through the battle and looks through its mover positions for one that is
 * in use. Without a battle or a PlantControl the condition does not hold.
 */
#include "game/Resource/Tutorial/Condition/TutorialConditionMoverHaveTargeConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::TutorialConditionMoverHaveTargeConfig, "TutorialConditionMoverHaveTargeConfig") {
    ENG_METHOD(Step);
}

bool TutorialConditionMoverHaveTargeConfig::Step() {
    BattleManager* battle = Battle();
    auto* plants = battle ? dynamic_cast<PlantControl*>(battle->GetPlantControl()) : nullptr;
    if (!plants) return false;
    for (eng::Vec2 pos : plants->movePos)
        if (pos != PlantControl::kNoMover) return true;
    return false;
}

}  // namespace game
