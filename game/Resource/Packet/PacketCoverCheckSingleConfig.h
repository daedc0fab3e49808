#pragma once
#include <string>
#include <vector>

#include "game/Resource/Packet/PacketCoverCheckConfig.h"

namespace game {

/// Passes every coverable character, or those of the listed names.
class PacketCoverCheckSingleConfig : public PacketCoverCheckConfig {
    ENG_CLASS(PacketCoverCheckSingleConfig, PacketCoverCheckConfig)
public:
    bool checkAll = false;
    /// Character names (characterName) that pass.
    std::vector<std::string> checkName;

    bool Check(BattleCharacter* character) override;
};

}  // namespace game
