#include "game/Resource/Battle/LevelEvent/LevelEventPlantAnimeScaleConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventPlantAnimeScaleConfig, "LevelEventPlantAnimeScaleConfig") {
    c.Prop("method", &LevelEventPlantAnimeScaleConfig::method);
    c.Prop("scale", &LevelEventPlantAnimeScaleConfig::scale);
    c.Method("Execute", &LevelEventPlantAnimeScaleConfig::Execute);
}

void LevelEventPlantAnimeScaleConfig::OnLoaded() {
    CheckMethod(method);
}

void LevelEventPlantAnimeScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->plantAnimeScale, scale);
}

}  // namespace game
