/*
 * Registers the tombstone type with no properties beyond those of CharacterConfig.
 */
#include "game/Resource/Character/TombstoneConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::TombstoneConfig, "TombstoneConfig") {}

}  // namespace game
