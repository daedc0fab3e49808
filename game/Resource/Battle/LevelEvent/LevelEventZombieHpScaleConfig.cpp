#include "game/Resource/Battle/LevelEvent/LevelEventZombieHpScaleConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

namespace {
constexpr double kMinHpScale = 0.5;
constexpr double kMaxHpScale = 1000000.0;
}  // namespace

ENG_REGISTER(game::LevelEventZombieHpScaleConfig, "LevelEventZombieHpScaleConfig") {
    ENG_PROP(method);
    ENG_PROP(scale);
    ENG_METHOD(Execute);
}

void LevelEventZombieHpScaleConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    ApplyMethod(method, battle->zombieHpScale, scale);
    // After every change, so a later event starts from the clamped value.
    battle->zombieHpScale = std::clamp(battle->zombieHpScale, kMinHpScale, kMaxHpScale);
}

}  // namespace game
