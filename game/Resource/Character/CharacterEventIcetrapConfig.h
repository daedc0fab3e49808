#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Freezes the target, optionally slowing it afterwards.
class CharacterEventIcetrapConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventIcetrapConfig, CharacterEventConfig)
public:
    double time = 6.0;
    double speedDownTime = 0.0;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
