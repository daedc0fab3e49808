#pragma once
#include <memory>
#include <string>

#include "engine/resource/Resource.h"
#include "game/Resource/Projectile/ProjectileConfig.h"

namespace game {

/// One entry of a change component: shots whose configuration is named `projectileName` become
/// what `projectileConfig` yields.
class ChangeProjectileConfig : public eng::Resource {
    ENG_CLASS(ChangeProjectileConfig, eng::Resource)
public:
    std::string projectileName;
    std::shared_ptr<ProjectileConfig> projectileConfig;
};

}  // namespace game
