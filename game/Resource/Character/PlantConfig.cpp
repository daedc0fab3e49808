/*
 * Registers the plant type with no properties beyond those of CharacterConfig.
 */
#include "game/Resource/Character/PlantConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PlantConfig, "PlantConfig") {}

}  // namespace game
