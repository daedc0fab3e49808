#include "game/Resource/Tutorial/TutorialConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::TutorialConfig, "TutorialConfig") {}

}  // namespace game
