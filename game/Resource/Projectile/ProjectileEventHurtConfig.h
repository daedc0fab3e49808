#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

/// Hurts the target by num, or by the shot's splash share of it when the sweep struck it.
class ProjectileEventHurtConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventHurtConfig, ProjectileEventConfig)
public:
    double num = 20.0;
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game
