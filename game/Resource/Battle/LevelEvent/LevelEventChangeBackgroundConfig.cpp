/*
 * Passes the background on to the battle control. A missing background is reported even when no
 * battle is running, while a missing battle or control is skipped silently.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventChangeBackgroundConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventChangeBackgroundConfig, "LevelEventChangeBackgroundConfig") {
    ENG_PROP(background);
    ENG_METHOD(Execute);
}

void LevelEventChangeBackgroundConfig::Execute() {
    if (!background) {
        ReportNone("background");
        return;
    }
    BattleManager* battle = Battle();
    if (BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr)
        control->BackgroundSet(background);
}

}  // namespace game
