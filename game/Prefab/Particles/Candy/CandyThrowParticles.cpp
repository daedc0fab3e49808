/*
 * Registers the class; the behaviour comes from OneShotParticles.
 */
#include "game/Prefab/Particles/Candy/CandyThrowParticles.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::CandyThrowParticles, "CandyThrowParticles") {}

}  // namespace game
