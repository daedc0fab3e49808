#include "game/Resource/Packet/SeedBankConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SeedBankConfig, "SeedBankConfig") {
    c.Prop("packets", &SeedBankConfig::packets);
    c.Prop("usePacketConfig", &SeedBankConfig::usePacketConfig);
}

}  // namespace game
