/*
 * Replaces the battle's sun amount instead of adding to it: after events with 25 and then 50, the
 * value is 50.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieDieDropSunConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieDieDropSunConfig, "LevelEventZombieDieDropSunConfig") {
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventZombieDieDropSunConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->zombieDropSun = num;
}

}  // namespace game
