#pragma once
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Calls an operation of the character by name, with the data's values as its arguments.
class PacketCharacterEventFuntionExecuteConfig : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventFuntionExecuteConfig, PacketCharacterEventConfig)
public:
    /// More values than this call nothing.
    static constexpr size_t kMaxArgs = 10;

    std::string functionName;
    std::vector<eng::Value> val;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
