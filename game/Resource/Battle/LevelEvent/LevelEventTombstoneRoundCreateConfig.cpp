/*
 * Overwrites the battle's switch, column range and number of tries together, so the latest such
 * event decides all three and nothing is merged with earlier settings.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventTombstoneRoundCreateConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventTombstoneRoundCreateConfig, "LevelEventTombstoneRoundCreateConfig") {
    ENG_PROP(alive);
    ENG_PROP(rowRange);
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventTombstoneRoundCreateConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->tombstoneRoundCreate = alive;
    battle->tombstoneRoundCreateRange = rowRange;
    battle->tombstoneRoundCreateNum = num;
}

}  // namespace game
