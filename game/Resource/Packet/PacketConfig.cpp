#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PacketConfig, "PacketConfig") {
    c.Prop("isButton", &PacketConfig::isButton);
    c.Prop("buttonEvent", &PacketConfig::buttonEvent);
    c.Method("ExecuteButtonEvent", &PacketConfig::ExecuteButtonEvent);
}

void PacketConfig::ExecuteButtonEvent() {
    LevelEventConfig::ExecuteList(buttonEvent);
}

}  // namespace game
