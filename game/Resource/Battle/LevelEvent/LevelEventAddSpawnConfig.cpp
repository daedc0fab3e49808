/*
 * Appends the spawn record to the battle's added spawns on each run, so running it twice lists the
 * record twice.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventAddSpawnConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAddSpawnConfig, "LevelEventAddSpawnConfig") {
    ENG_PROP(spawn);
    ENG_METHOD(Execute);
}

void LevelEventAddSpawnConfig::Execute() {
    if (!spawn) {
        ReportNone("spawn");
        return;
    }
    if (BattleManager* battle = Battle()) battle->addSpawn.push_back(spawn);
}

}  // namespace game
