#pragma once
#include "game/Resource/Projectile/ProjectileEventConfig.h"
namespace game {

/// Slows the target under the front-block rule; the freezing sound plays when a slow begins.
class ProjectileEventSpeedDownConfig : public ProjectileEventConfig {
    ENG_CLASS(ProjectileEventSpeedDownConfig, ProjectileEventConfig)
public:
    double time = 6.0;
    bool frontBlock = true;
    void Execute(BattleProjectile* projectile, BattleCharacter* fireCharacter, BattleCharacter* target,
                 bool isAoeTarget) override;
};

}  // namespace game
