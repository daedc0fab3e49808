#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace game {

class BattleCharacter;

/// A plant placed when the battle is set up.
class SpawnPacketConfig : public eng::Resource {
    ENG_CLASS(SpawnPacketConfig, eng::Resource)
public:
    std::shared_ptr<PacketConfig> packet;
    /// Cell (column, row), whole numbers.
    eng::Vec2 pos{0.0, 0.0};
    /// -1 keeps the plant's own level, 0 the highest, n level n.
    int level = -1;

    /// Plants `packet` at `pos` through the plant control, free of price and cool-down, and sets
    /// its level. Without a packet, or on a cell outside the grid, nothing is planted.
    BattleCharacter* Spawn();

    void OnLoaded() override;
};

}  // namespace game
