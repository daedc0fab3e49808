/*
 * Applies the scale to the battle's zombie body factor. From 1.0, MULTIPLY by 1.5 run twice leaves
 * 2.25, while SET leaves 1.5.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieBodyScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieBodyScaleConfig, "LevelEventZombieBodyScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventZombieBodyScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->zombieBodyScale, scale);
}

}  // namespace game
