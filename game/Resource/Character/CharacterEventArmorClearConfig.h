#pragma once
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Strips every armour piece the target wears.
class CharacterEventArmorClearConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventArmorClearConfig, CharacterEventConfig)
public:
    void Execute(BattleCharacter* target) override;
};

}  // namespace game
