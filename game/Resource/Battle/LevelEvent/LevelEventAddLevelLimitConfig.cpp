/*
 * A level event that hands its limit to the battle's ChangeLimit. Execute reports a missing limit
 * and stops; with no battle it does nothing.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventAddLevelLimitConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAddLevelLimitConfig, "LevelEventAddLevelLimitConfig") {
    ENG_PROP(levelLimit);
    ENG_METHOD(Execute);
}

void LevelEventAddLevelLimitConfig::Execute() {
    if (!levelLimit) {
        ReportNone("levelLimit");
        return;
    }
    if (BattleManager* battle = Battle()) battle->ChangeLimit(levelLimit, 0);
}

}  // namespace game
