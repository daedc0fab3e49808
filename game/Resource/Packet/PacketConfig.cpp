#include "game/Resource/Packet/PacketConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(PacketConfig, "PacketConfig") {
    c.Prop("allPlacePlant", &PacketConfig::allPlacePlant);
    c.Prop("surroundPlant", &PacketConfig::surroundPlant);
    c.Prop("carryType", &PacketConfig::carryType);
    c.Prop("carrayPlant", &PacketConfig::carrayPlant);
}

void PacketConfig::OnLoaded() {
    if (carryType < CARRY::NOONE || carryType > CARRY::LILYPAD)
        throw eng::RecordError{"field 'carryType': must be 0 (NOONE), 1 (POT) or 2 (LILYPAD)"};
}

}  // namespace game
