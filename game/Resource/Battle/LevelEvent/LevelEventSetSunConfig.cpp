/*
 * SET goes straight to the battle control and ADD goes through the battle, but both need the
 * control: without one, even ADD does nothing.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventSetSunConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventSetSunConfig, "LevelEventSetSunConfig") {
    ENG_PROP(method);
    ENG_PROP(num);
    ENG_METHOD(Execute);
}

void LevelEventSetSunConfig::Execute() {
    BattleManager* battle = Battle();
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (!control) return;
    if (method == METHOD::SET)
        control->SetSunNum(num);
    else
        battle->AddSun(num);
}

}  // namespace game
