/*
 * Registers the starting packets and the switch that replaces them.
 */
#include "game/Resource/Packet/SeedBankConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SeedBankConfig, "SeedBankConfig") {
    ENG_PROP(packets);
    ENG_PROP(usePacketConfig);
}

}  // namespace game
