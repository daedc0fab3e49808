#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PacketConfig, "PacketConfig") {
    ENG_PROP(isButton);
    ENG_PROP(buttonEvent);
    ENG_METHOD(ExecuteButtonEvent);
}

void PacketConfig::ExecuteButtonEvent() {
    LevelEventConfig::ExecuteList(buttonEvent);
}

}  // namespace game
