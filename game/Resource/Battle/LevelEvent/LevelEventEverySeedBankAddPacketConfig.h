#pragma once
#include <memory>

#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace game {

/// Adds a card to the seed bank now and to every bank rebuilt during this battle.
class LevelEventEverySeedBankAddPacketConfig : public LevelEventConfig {
    ENG_CLASS(LevelEventEverySeedBankAddPacketConfig, LevelEventConfig)
public:
    std::shared_ptr<PacketConfig> packet;

    void Execute() override;
};

}  // namespace game
