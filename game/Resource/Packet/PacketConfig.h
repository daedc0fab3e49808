#pragma once
#include "engine/resource/Resource.h"
#include "game/Resource/Battle/PlantGridCell.h"

namespace game {

/// A seed packet. For now the fields a grid cell reads to decide where it may be planted; the
/// character, price, cool-down and events come with the seed bank.
class PacketConfig : public eng::Resource {
    ENG_CLASS(PacketConfig, eng::Resource)
public:
    using CARRY = PlantGridCell::CARRY;

    /// Goes on any cell whatever it holds, and takes no slot there.
    bool allPlacePlant = false;
    /// Goes into the cell's surround slot.
    bool surroundPlant = false;
    /// POT or LILYPAD: a carrier packet, which goes into the carrier slot.
    CARRY carryType = CARRY::NOONE;
    /// May go onto ground that needs a carrier and has none; the cell's default carrier is then
    /// planted under it.
    bool carrayPlant = false;
};

}  // namespace game
