/*
 * Passes the seed bank record on to the battle control. The record is checked first, so an empty
 * field is reported even when there is no battle.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventChangeSeedBankConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventChangeSeedBankConfig, "LevelEventChangeSeedBankConfig") {
    ENG_PROP(seedBank);
    ENG_METHOD(Execute);
}

void LevelEventChangeSeedBankConfig::Execute() {
    if (!seedBank) {
        ReportNone("seedBank");
        return;
    }
    BattleManager* battle = Battle();
    if (BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr)
        control->SeedBankInit(seedBank);
}

}  // namespace game
