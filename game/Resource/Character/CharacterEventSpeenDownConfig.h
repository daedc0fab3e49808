/*
 * Declares a one-shot slowing event; per-frame use falls to the base ExecuteDPS, which does
 * nothing.
 */
#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Slows the target.
class CharacterEventSpeenDownConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventSpeenDownConfig, CharacterEventConfig)
public:
    double time = 6.0;

    void Execute(BattleCharacter* target) override;
};

}  // namespace game
