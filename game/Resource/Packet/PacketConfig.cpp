#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(PacketConfig, "PacketConfig") {}

}  // namespace game
