#include "game/Resource/Battle/LevelEvent/LevelEventSetSunConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventSetSunConfig, "LevelEventSetSunConfig") {
    c.Prop("method", &LevelEventSetSunConfig::method);
    c.Prop("num", &LevelEventSetSunConfig::num);
    c.Method("Execute", &LevelEventSetSunConfig::Execute);
}

void LevelEventSetSunConfig::OnLoaded() {
    if (method < METHOD::SET || method > METHOD::ADD)
        throw eng::RecordError{"field 'method': must be 0 (SET) or 1 (ADD)"};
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
