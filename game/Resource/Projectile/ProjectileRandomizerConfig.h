#pragma once
#include <memory>

#include "engine/resource/Resource.h"
#include "game/Resource/Projectile/ProjectileSingleConfig.h"

namespace game {

/// One entry of a weighted choice of shots.
class ProjectileRandomizerConfig : public eng::Resource {
    ENG_CLASS(ProjectileRandomizerConfig, eng::Resource)
public:
    std::shared_ptr<ProjectileSingleConfig> projectile;
    int weight = 1;
};

}  // namespace game
