/*
 * Replaces the battle's experience amount instead of adding to it, so of several such events the
 * last one run decides.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieDieDropExpConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieDieDropExpConfig, "LevelEventZombieDieDropExpConfig") {
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventZombieDieDropExpConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->zombieDropExp = num;
}

}  // namespace game
