#include "game/Resource/Battle/LevelEvent/LevelEventBungiPutZombieConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventBungiPutZombieConfig, "LevelEventBungiPutZombieConfig") {
    c.Prop("alive", &LevelEventBungiPutZombieConfig::alive);
    c.Prop("rowRange", &LevelEventBungiPutZombieConfig::rowRange);
    c.Method("Execute", &LevelEventBungiPutZombieConfig::Execute);
}

void LevelEventBungiPutZombieConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->bungiPutZombie = alive;
    battle->bungiPutZombieRange = rowRange;
}

}  // namespace game
