/*
 * Gives tutorial conditions their way to the running battle; both lookups are made afresh on each
 * call, so no pointer is kept between polls.
 */
#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::TutorialConditionConfig, "TutorialConditionConfig") {
    ENG_METHOD(Step);
}

BattleManager* TutorialConditionConfig::Battle() {
    return BattleManager::Find(nullptr);
}

BattleManagerControl* TutorialConditionConfig::Control() {
    BattleManager* battle = Battle();
    // Null is passed on, so callers need only one check.
    return battle ? battle->GetBattleControl() : nullptr;
}

}  // namespace game
