#pragma once
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Whether destroying the character loses the battle (the shovel then refuses it).
class PacketCharacterEventDieGameOver : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventDieGameOver, PacketCharacterEventConfig)
public:
    bool open = true;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
