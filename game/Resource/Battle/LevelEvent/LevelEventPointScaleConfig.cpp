#include "game/Resource/Battle/LevelEvent/LevelEventPointScaleConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPointScaleConfig, "LevelEventPointScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventPointScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->pointScale, scale);
    // A negative scale would drain the pool; at 0 rounds buy nothing.
    battle->pointScale = std::max(battle->pointScale, 0.0);
}

}  // namespace game
