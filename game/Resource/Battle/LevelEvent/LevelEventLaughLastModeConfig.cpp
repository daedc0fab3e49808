/*
 * Copies the open flag into the battle, so the same event kind can switch the mode on or off.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventLaughLastModeConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventLaughLastModeConfig, "LevelEventLaughLastModeConfig") {
    ENG_PROP(open);
    ENG_METHOD(Execute);
}

void LevelEventLaughLastModeConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->laughLastFightMode = open;
}

}  // namespace game
