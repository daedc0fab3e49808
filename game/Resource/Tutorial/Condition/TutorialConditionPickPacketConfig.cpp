#include "game/Resource/Tutorial/Condition/TutorialConditionPickPacketConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::TutorialConditionPickPacketConfig, "TutorialConditionPickPacketConfig") {
    ENG_PROP(packet);
    ENG_METHOD(Step);
}

bool TutorialConditionPickPacketConfig::Step() {
    BattleManager* battle = Battle();
    auto* plants = battle ? dynamic_cast<PlantControl*>(battle->GetPlantControl()) : nullptr;
    BattlePacket* held = plants ? plants->choosePacket.Get() : nullptr;
    return packet && held && held->config.get() == packet.get();
}

}  // namespace game
