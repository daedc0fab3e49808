/*
 * Registers the zombie type with no properties beyond those of CharacterConfig.
 */
#include "game/Resource/Character/ZombieConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ZombieConfig, "ZombieConfig") {}

}  // namespace game
