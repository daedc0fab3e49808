#include "game/Resource/Tutorial/Condition/TutorialConditionPickPacketConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManagerControl.h"

namespace game {

ENG_REGISTER(game::TutorialConditionPickPacketConfig, "TutorialConditionPickPacketConfig") {
    ENG_PROP(packet);
    ENG_METHOD(Step);
}

bool TutorialConditionPickPacketConfig::Step() {
    BattleManagerControl* control = Control();
    return packet && control && control->GetChoosePacketConfig().get() == packet.get();
}

}  // namespace game
