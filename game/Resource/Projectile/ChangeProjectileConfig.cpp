#include "game/Resource/Projectile/ChangeProjectileConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ChangeProjectileConfig, "ChangeProjectileConfig") {
    c.Prop("projectileName", &ChangeProjectileConfig::projectileName);
    c.Prop("projectileConfig", &ChangeProjectileConfig::projectileConfig);
}

}  // namespace game
