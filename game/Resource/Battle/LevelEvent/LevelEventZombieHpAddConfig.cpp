/*
 * Adds num to the battle's running zombie bonus, so repeated events accumulate and a negative num
 * lowers it.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieHpAddConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieHpAddConfig, "LevelEventZombieHpAddConfig") {
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventZombieHpAddConfig::Execute() {
    if (BattleManager* battle = Battle()) battle->zombieHpAdd += num;
}

}  // namespace game
