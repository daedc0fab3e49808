/*
 * Answers GetProjectile with one fixed shot record, where ProjectileRandomizer would draw one.
 */
#pragma once
#include "game/Resource/Projectile/ProjectileConfig.h"

namespace game {

/// Always fires the same shot.
class ProjectileSingle : public ProjectileConfig {
    ENG_CLASS(ProjectileSingle, ProjectileConfig)
public:
    std::shared_ptr<ProjectileSingleConfig> projectile;

    // The caller shares ownership; the result is null while no shot is set.
    std::shared_ptr<ProjectileSingleConfig> GetProjectile() override { return projectile; }
};

}  // namespace game
