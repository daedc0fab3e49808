/*
 * Registers the class under its name; its firing comes from TunedHeadShooter.
 */
#include "game/Prefab/Character/Plant/IceCrystalShooter/IceCrystalShooter.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::IceCrystalShooter, "IceCrystalShooter") {}

}  // namespace game
