#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Hurts the target by `num` as a splash hit. A squash or fire effect shows only when the hit kills
/// with damage to spare; a hit that leaves exactly 0 lets the character die its ordinary death.
class CharacterEventHurtConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventHurtConfig, CharacterEventConfig)
public:
    enum class EFFECTTYPE { DEFAULT = 0, FLASTER = 1, FIRE = 2 };
    ENG_MEMBER_ENUM(EFFECTTYPE, DEFAULT, FLASTER, FIRE)

    EFFECTTYPE effect = EFFECTTYPE::DEFAULT;
    double num = 20.0;

    void Execute(BattleCharacter* target) override;
    /// num per second.
    void ExecuteDPS(BattleCharacter* target, double delta) override;

private:
    void Apply(BattleCharacter* target, double damage);
};

}  // namespace game
