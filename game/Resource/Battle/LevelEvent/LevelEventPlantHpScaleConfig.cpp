#include "game/Resource/Battle/LevelEvent/LevelEventPlantHpScaleConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

namespace {
constexpr double kMinHpScale = 0.5;
constexpr double kMaxHpScale = 1000000.0;
}  // namespace

ENG_REGISTER(game::LevelEventPlantHpScaleConfig, "LevelEventPlantHpScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventPlantHpScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->plantHpScale, scale);
    // After every change, so a later event starts from the clamped value.
    battle->plantHpScale = std::clamp(battle->plantHpScale, kMinHpScale, kMaxHpScale);
}

}  // namespace game
