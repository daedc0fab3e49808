#pragma once
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Whether a plant's carrier is destroyed with it; other characters are left alone.
class PacketCharacterEventDieDestroyCarrayConfig : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventDieDestroyCarrayConfig, PacketCharacterEventConfig)
public:
    bool open = true;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
