#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Charms the target with a chance.
class CharacterEventCharmConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventCharmConfig, CharacterEventConfig)
public:
    /// Chance from 0 to 1.
    double percentage = 1.0;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
