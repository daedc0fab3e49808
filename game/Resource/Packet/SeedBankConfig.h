#pragma once
#include <memory>
#include <vector>

#include "engine/resource/Resource.h"
#include "game/Resource/Packet/PacketConfig.h"

namespace game {

/// The packets a battle starts with.
class SeedBankConfig : public eng::Resource {
    ENG_CLASS(SeedBankConfig, eng::Resource)
public:
    /// The cards in order.
    std::vector<std::shared_ptr<PacketConfig>> packets;
    /// Ignore `packets` and take every packet the current profile has unlocked.
    bool usePacketConfig = false;
};

}  // namespace game
