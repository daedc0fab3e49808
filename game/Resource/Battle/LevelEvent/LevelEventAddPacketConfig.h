#pragma once
#include <memory>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace game {

/// Adds a card to the seed bank now; a rebuilt bank drops it.
class LevelEventAddPacketConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventAddPacketConfig, LevelEventConfig)
public:
    std::shared_ptr<PacketConfig> packet;

    void Execute() override;
};

}  // namespace game
