#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Makes the target spill sun, or only a dead target when isDieDrop is set.
class CharacterEventDropSunConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventDropSunConfig, CharacterEventConfig)
public:
    double num = 25.0;
    bool isDieDrop = false;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
