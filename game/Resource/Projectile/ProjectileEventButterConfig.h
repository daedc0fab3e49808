#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

/// Butters the target (not a zombie near death), under the front-block rule.
class ProjectileEventButterConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventButterConfig, ProjectileEventConfig)
public:
    double time = 8.0;
    bool frontBlock = true;
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game
