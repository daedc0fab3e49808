#include "game/Resource/Battle/LevelEvent/LevelEventLaughLastModeConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventLaughLastModeConfig, "LevelEventLaughLastModeConfig") {
    c.Prop("open", &LevelEventLaughLastModeConfig::open);
    c.Method("Execute", &LevelEventLaughLastModeConfig::Execute);
}

void LevelEventLaughLastModeConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->laughLastFightMode = open;
}

}  // namespace game
