#include "game/Resource/Battle/LevelEvent/LevelEventChangeSeedBankConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventChangeSeedBankConfig, "LevelEventChangeSeedBankConfig") {
    c.Prop("seedBank", &LevelEventChangeSeedBankConfig::seedBank);
    c.Method("Execute", &LevelEventChangeSeedBankConfig::Execute);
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
