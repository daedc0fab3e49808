/*
 * Registers the fixed-shot choice together with its one property.
 */
#include "game/Resource/Projectile/ProjectileSingle.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ProjectileSingle, "ProjectileSingle") {
    ENG_PROP(projectile);
}

}  // namespace game
