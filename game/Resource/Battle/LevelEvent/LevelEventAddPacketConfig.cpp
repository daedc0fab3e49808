/*
 * A level event that gives its packet to the seed bank through the battle's control.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventAddPacketConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAddPacketConfig, "LevelEventAddPacketConfig") {
    ENG_PROP(packet);
    ENG_METHOD(Execute);
}

void LevelEventAddPacketConfig::Execute() {
    // Without a battle, a control or a packet, the event adds nothing.
    BattleManager* battle = Battle();
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (packet && control) control->SeedBankAddPacket(packet);
}

}  // namespace game
