#include "game/Resource/Battle/LevelEvent/LevelEventAddLevelLimitConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAddLevelLimitConfig, "LevelEventAddLevelLimitConfig") {
    c.Prop("levelLimit", &LevelEventAddLevelLimitConfig::levelLimit);
    c.Method("Execute", &LevelEventAddLevelLimitConfig::Execute);
}

void LevelEventAddLevelLimitConfig::Execute() {
    if (!levelLimit) {
        ReportNone("levelLimit");
        return;
    }
    if (BattleManager* battle = Battle()) battle->ChangeLimit(levelLimit, 0);
}

}  // namespace game
