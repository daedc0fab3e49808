/*
 * Registers the class; its firing behaviour is inherited from TunedHeadShooter.
 */
#include "game/Prefab/Character/Plant/PeaShooterSingle/PeaShooterSingle.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PeaShooterSingle, "PeaShooterSingle") {}

}  // namespace game
