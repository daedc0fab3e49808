/*
 * Registers the class under its name; timing and shots are inherited from TunedHeadShooter.
 */
#include "game/Prefab/Character/Plant/IceConeShooter/IceConeShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::IceConeShooter, "IceConeShooter") {}

}  // namespace game
