#pragma once
#include "engine/core/EnumInfo.h"

namespace game {

/// A character targets and is targeted by characters of another camp; ALL is neither side.
enum class CAMP { PLANT = 0, ZOMBIE = 1, ALL = 2 };
ENG_ENUM(CAMP, PLANT, ZOMBIE, ALL)

/// A character's own processing mode (not the engine node's): INVINCIBLE takes nothing and is
/// skipped by projectiles and target queries; INVINCIBLE_BULLET takes nothing but is still found.
enum class PROCESS { DEFAULT = 0, INVINCIBLE = 1, INVINCIBLE_BULLET = 2 };
ENG_ENUM(PROCESS, DEFAULT, INVINCIBLE, INVINCIBLE_BULLET)

/// What the queries tell apart without a cast.
enum class CharacterKind { OTHER, PLANT, ZOMBIE };

}  // namespace game
