#pragma once
#include <memory>
#include <vector>

#include "game/Resource/Projectile/ProjectileConfig.h"
#include "game/Resource/Projectile/ProjectileRandomizerConfig.h"

namespace game {

/// Fires one of its entries, picked by weight. The first entry also wins a draw of 0, so it has
/// weight + 1 chances in total + 1; weights below 0 count as 0; an empty list fires nothing.
class ProjectileRandomizer : public ProjectileConfig {
    ENG_CLASS(ProjectileRandomizer, ProjectileConfig)
public:
    std::vector<std::shared_ptr<ProjectileRandomizerConfig>> projectileList;

    std::shared_ptr<ProjectileSingleConfig> GetProjectile() override;
};

}  // namespace game
