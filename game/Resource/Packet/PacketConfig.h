#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Battle/PlantGridCell.h"

namespace game {

/// A seed packet. For now the fields a grid cell reads to decide where it may be planted and what a
/// button packet runs; the character, price, cool-down and events come with the seed bank.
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
    /// A button packet: pressing the card runs `buttonEvent` instead of picking it up.
    bool isButton = false;
    std::vector<std::shared_ptr<LevelEventConfig>> buttonEvent;

    /// Runs every button event, in list order.
    void ExecuteButtonEvent();
};

}  // namespace game
