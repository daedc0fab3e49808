/*
 * Declares a one-shot butter event; ExecuteDPS is not overridden, so applying it per frame does
 * nothing.
 */
#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Butters the target.
class CharacterEventButterConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventButterConfig, CharacterEventConfig)
public:
    double time = 8.0;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
