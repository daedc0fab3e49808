#pragma once
#include <memory>

#include "engine/resource/Resource.h"
#include "game/Resource/Projectile/ProjectileSingleConfig.h"

namespace game {

/// What a shooter fires. The base fires nothing.
class ProjectileConfig : public eng::Resource {
    ENG_CLASS(ProjectileConfig, eng::Resource)
public:
    /// The configuration of the next shot; none when there is nothing to fire.
    virtual std::shared_ptr<ProjectileSingleConfig> GetProjectile();
};

}  // namespace game
