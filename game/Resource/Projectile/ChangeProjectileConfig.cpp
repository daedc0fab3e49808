/*
 * Registers the shot name to match and the configuration that replaces it.
 */
#include "game/Resource/Projectile/ChangeProjectileConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ChangeProjectileConfig, "ChangeProjectileConfig") {
    ENG_PROP(projectileName);
    ENG_PROP(projectileConfig);
}

}  // namespace game
