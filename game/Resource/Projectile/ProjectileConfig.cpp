/*
 * The base yields a null configuration, so callers must expect one; derived classes supply the
 * shots.
 */
#include "game/Resource/Projectile/ProjectileConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ProjectileConfig, "ProjectileConfig") {
    ENG_METHOD(GetProjectile);
}

std::shared_ptr<ProjectileSingleConfig> ProjectileConfig::GetProjectile() {
    return nullptr;
}

}  // namespace game
