#pragma once
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Whether a covering packet may mark the character.
class PacketCharacterEventCanCoverConfig : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventCanCoverConfig, PacketCharacterEventConfig)
public:
    bool open = false;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
