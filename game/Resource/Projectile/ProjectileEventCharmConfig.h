#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

/// Charms the target with a chance of percentage.
class ProjectileEventCharmConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventCharmConfig, ProjectileEventConfig)
public:
    double percentage = 1.0;
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game
