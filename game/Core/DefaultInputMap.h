#pragma once
#include "engine/input/InputMap.h"

namespace game {

/// The game's actions and their bindings when no input map file overrides them.
eng::InputMap DefaultInputMap();

}  // namespace game
