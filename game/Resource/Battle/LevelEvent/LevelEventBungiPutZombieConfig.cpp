/*
 * Writes the switch and the column range together, so an event that turns the mode off also
 * replaces the range set before.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventBungiPutZombieConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventBungiPutZombieConfig, "LevelEventBungiPutZombieConfig") {
    ENG_PROP(alive);
    ENG_PROP(rowRange);
    ENG_METHOD(Execute);
}

void LevelEventBungiPutZombieConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->bungiPutZombie = alive;
    battle->bungiPutZombieRange = rowRange;
}

}  // namespace game
