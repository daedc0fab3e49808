#include "game/Resource/Packet/ShovelConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(ShovelConfig, "ShovelConfig") {}

}  // namespace game
