#include "game/Resource/Battle/LevelEvent/LevelEventTombstoneRoundCreateConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventTombstoneRoundCreateConfig, "LevelEventTombstoneRoundCreateConfig") {
    c.Prop("alive", &LevelEventTombstoneRoundCreateConfig::alive);
    c.Prop("rowRange", &LevelEventTombstoneRoundCreateConfig::rowRange);
    c.Prop("num", &LevelEventTombstoneRoundCreateConfig::num);
    c.Method("Execute", &LevelEventTombstoneRoundCreateConfig::Execute);
}

void LevelEventTombstoneRoundCreateConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->tombstoneRoundCreate = alive;
    battle->tombstoneRoundCreateRange = rowRange;
    battle->tombstoneRoundCreateNum = num;
}

}  // namespace game
