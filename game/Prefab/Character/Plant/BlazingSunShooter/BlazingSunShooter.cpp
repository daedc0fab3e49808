/*
 * Registers the class under its name; its behaviour is inherited from SunHeadShooter.
 */
#include "game/Prefab/Character/Plant/BlazingSunShooter/BlazingSunShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BlazingSunShooter, "BlazingSunShooter") {}

}  // namespace game
