#pragma once
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Whether the character is counted in the battle's plant and zombie lists (the plant-count limit and the
/// queries).
class PacketCharacterEventRecordNumConfig : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventRecordNumConfig, PacketCharacterEventConfig)
public:
    bool open = false;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
