#include "game/Resource/Battle/LevelEvent/LevelEventPlantHpAddConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPlantHpAddConfig, "LevelEventPlantHpAddConfig") {
    c.Prop("num", &LevelEventPlantHpAddConfig::num);
    c.Method("Execute", &LevelEventPlantHpAddConfig::Execute);
}

void LevelEventPlantHpAddConfig::Execute() {
    if (BattleManager* battle = Battle()) battle->plantHpAdd += num;
}

}  // namespace game
