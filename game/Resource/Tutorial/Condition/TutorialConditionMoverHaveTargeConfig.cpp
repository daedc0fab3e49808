#include "game/Resource/Tutorial/Condition/TutorialConditionMoverHaveTargeConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManagerControl.h"

namespace game {

ENG_REGISTER(game::TutorialConditionMoverHaveTargeConfig, "TutorialConditionMoverHaveTargeConfig") {
    ENG_METHOD(Step);
}

bool TutorialConditionMoverHaveTargeConfig::Step() {
    BattleManagerControl* control = Control();
    if (!control) return false;
    for (int player = 0; player < BattleManagerControl::kMoverNum; ++player)
        if (control->GetMovePos(player) != eng::Vec2(-1.0, -1.0)) return true;
    return false;
}

}  // namespace game
