#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(PacketConfig, "PacketConfig") {
    ENG_PROP(allPlacePlant);
    ENG_PROP(surroundPlant);
    ENG_PROP(carryType);
    ENG_PROP(carrayPlant);
    ENG_PROP(isButton);
    ENG_PROP(buttonEvent);
    ENG_METHOD(ExecuteButtonEvent);
}

void PacketConfig::ExecuteButtonEvent() {
    LevelEventConfig::ExecuteList(buttonEvent);
}

}  // namespace game
