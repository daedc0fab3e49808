#include "game/Resource/Projectile/ProjectileRandomizerConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ProjectileRandomizerConfig, "ProjectileRandomizerConfig") {
    c.Prop("projectile", &ProjectileRandomizerConfig::projectile);
    c.Prop("weight", &ProjectileRandomizerConfig::weight);
}

}  // namespace game
