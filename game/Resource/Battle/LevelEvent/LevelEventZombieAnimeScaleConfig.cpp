#include "game/Resource/Battle/LevelEvent/LevelEventZombieAnimeScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieAnimeScaleConfig, "LevelEventZombieAnimeScaleConfig") {
    c.Prop("method", &LevelEventZombieAnimeScaleConfig::method);
    c.Prop("scale", &LevelEventZombieAnimeScaleConfig::scale);
    c.Method("Execute", &LevelEventZombieAnimeScaleConfig::Execute);
}

void LevelEventZombieAnimeScaleConfig::OnLoaded() {
    CheckMethod(method);
}

void LevelEventZombieAnimeScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->zombieAnimeScale, scale);
}

}  // namespace game
