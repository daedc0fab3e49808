/*
 * Registers the class; beyond the 0.2 lead, firing is inherited.
 */
#include "game/Prefab/Character/Plant/SnowPea/SnowPea.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::SnowPea, "SnowPea") {}

}  // namespace game
