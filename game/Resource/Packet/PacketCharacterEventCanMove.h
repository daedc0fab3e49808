#pragma once
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Whether movers may carry the character.
class PacketCharacterEventCanMove : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventCanMove, PacketCharacterEventConfig)
public:
    bool open = true;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
