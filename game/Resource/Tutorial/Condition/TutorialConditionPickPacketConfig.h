#pragma once
#include <memory>

#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// Holds while the player holds the card of `packet`. Records are compared by identity: the data
/// names the packet by path, so the loader's cache hands over the very record the card shows.
class TutorialConditionPickPacketConfig : public TutorialConditionConfig {
    ENG_CLASS(TutorialConditionPickPacketConfig, TutorialConditionConfig)
public:
    std::shared_ptr<PacketConfig> packet;

    bool Step() override;
};

}  // namespace game
