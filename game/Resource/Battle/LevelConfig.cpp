#include "game/Resource/Battle/LevelConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(LevelConfig, "LevelConfig") {
    ENG_PROP(name);
}

}  // namespace game
