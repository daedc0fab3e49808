/*
 * Stores the card in the battle's list before asking for the control, so later banks get it even
 * when there is no control to add it now.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventEverySeedBankAddPacketConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventEverySeedBankAddPacketConfig, "LevelEventEverySeedBankAddPacketConfig") {
    ENG_PROP(packet);
    ENG_METHOD(Execute);
}

void LevelEventEverySeedBankAddPacketConfig::Execute() {
    BattleManager* battle = Battle();
    if (!packet || !battle) return;
    battle->seedBankAddPacket.push_back(packet);
    if (BattleManagerControl* control = battle->GetBattleControl()) control->SeedBankAddPacket(packet);
}

}  // namespace game
