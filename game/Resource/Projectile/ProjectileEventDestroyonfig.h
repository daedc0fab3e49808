#pragma once
#include "engine/core/EnumInfo.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

/// Destroys a zombie or a plant the way type says; giants take num as a splash hit instead, and tombstones
/// are left alone.
class ProjectileEventDestroyonfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventDestroyonfig, ProjectileEventConfig)
public:
    /// DEFAULT and PRESS remove at once, FLASTER squashes, FIRE burns to ash.
    enum class DESTORYTYPE { DEFAULT = 0, FLASTER = 1, PRESS = 2, FIRE = 3 };
    ENG_MEMBER_ENUM(DESTORYTYPE, DEFAULT, FLASTER, PRESS, FIRE)

    DESTORYTYPE type = DESTORYTYPE::DEFAULT;
    double num = 20.0;

    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game
