#include "game/Resource/Battle/LevelEvent/LevelEventPointScaleConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPointScaleConfig, "LevelEventPointScaleConfig") {
    c.Prop("method", &LevelEventPointScaleConfig::method);
    c.Prop("scale", &LevelEventPointScaleConfig::scale);
    c.Method("Execute", &LevelEventPointScaleConfig::Execute);
}

void LevelEventPointScaleConfig::OnLoaded() {
    CheckMethod(method);
}

void LevelEventPointScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->pointScale, scale);
    // A negative scale would drain the pool; at 0 rounds buy nothing.
    battle->pointScale = std::max(battle->pointScale, 0.0);
}

}  // namespace game
