#include "game/Resource/Battle/LevelEvent/LevelEventZombieBodyScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieBodyScaleConfig, "LevelEventZombieBodyScaleConfig") {
    c.Prop("method", &LevelEventZombieBodyScaleConfig::method);
    c.Prop("scale", &LevelEventZombieBodyScaleConfig::scale);
    c.Method("Execute", &LevelEventZombieBodyScaleConfig::Execute);
}

void LevelEventZombieBodyScaleConfig::OnLoaded() {
    CheckMethod(method);
}

void LevelEventZombieBodyScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->zombieBodyScale, scale);
}

}  // namespace game
