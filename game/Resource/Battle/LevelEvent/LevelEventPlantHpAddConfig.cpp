/*
 * Adds num to the battle's running plant bonus, so events accumulate: two runs with 2000 add 4000.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventPlantHpAddConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPlantHpAddConfig, "LevelEventPlantHpAddConfig") {
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventPlantHpAddConfig::Execute() {
    if (BattleManager* battle = Battle()) battle->plantHpAdd += num;
}

}  // namespace game
