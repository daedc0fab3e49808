/*
 * Applies the scale to the battle's plant animation factor. ADD and MULTIPLY build on what earlier
 * events left there, while SET discards it.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventPlantAnimeScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPlantAnimeScaleConfig, "LevelEventPlantAnimeScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventPlantAnimeScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->plantAnimeScale, scale);
}

}  // namespace game
