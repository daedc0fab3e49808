#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Resource/Character/CharacterEventConfig.h"

namespace game {

/// Destroys the target the way `type` says. Huge plants, giants and vehicles survive it and take
/// `num` as a splash hit instead; tombstones are left alone.
class CharacterEventDestroyConfig : public CharacterEventConfig {
    ENG_CLASS(CharacterEventDestroyConfig, CharacterEventConfig)
public:
    /// DEFAULT and PRESS remove at once, FLASTER squashes, FIRE burns to ash.
    enum class DESTORYTYPE { DEFAULT = 0, FLASTER = 1, PRESS = 2, FIRE = 3 };
    ENG_MEMBER_ENUM(DESTORYTYPE, DEFAULT, FLASTER, PRESS, FIRE)

    DESTORYTYPE type = DESTORYTYPE::DEFAULT;
    double num = 20.0;

    void Execute(BattleCharacter* target) override;
    /// Destroys on the first frame met; only the huge take num per second.
    void ExecuteDPS(BattleCharacter* target, double delta) override;

private:
    void Apply(BattleCharacter* target, double damage);
};

}  // namespace game
