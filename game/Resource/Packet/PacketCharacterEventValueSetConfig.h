#pragma once
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/core/Value.h"
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

namespace game {

/// Sets, adds to or multiplies a property of the character named by the data.
class PacketCharacterEventValueSetConfig : public PacketCharacterEventConfig {
    ENG_CLASS(PacketCharacterEventValueSetConfig, PacketCharacterEventConfig)
public:
    enum class MODE { SET = 0, ADD = 1, MULTIPLY = 2 };
    ENG_MEMBER_ENUM(MODE, SET, ADD, MULTIPLY)

    std::string valueName;
    /// The engine's value-type number: whole numbers (intValue) and reals (floatValue) have an
    /// effect, any other type changes nothing.
    int type = static_cast<int>(eng::ValueType::Real);
    MODE mode = MODE::SET;
    int intValue = 0;
    double floatValue = 0.0;

    void Execute(BattleCharacter* character) override;
};

}  // namespace game
