#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Changes the target's animation speed until its next frame, when it is worked out again.
class CharacterEventAnimeSpeedChangeConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventAnimeSpeedChangeConfig, CharacterEventConfig)
public:
    enum class METHOD { ADD = 0, MULTIPLY = 1 };
    ENG_MEMBER_ENUM(METHOD, ADD, MULTIPLY)

    METHOD method = METHOD::ADD;
    double num = 1.0;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
