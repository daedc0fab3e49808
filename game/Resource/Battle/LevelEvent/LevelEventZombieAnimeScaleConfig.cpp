/*
 * Applies the scale to the battle's zombie animation factor, which is separate from the plant one.
 * The order of events matters, since SET discards earlier changes.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieAnimeScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieAnimeScaleConfig, "LevelEventZombieAnimeScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventZombieAnimeScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->zombieAnimeScale, scale);
}

}  // namespace game
