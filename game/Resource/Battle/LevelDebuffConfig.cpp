#include "game/Resource/Battle/LevelDebuffConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::LevelDebuffConfig, "LevelDebuffConfig") {
    ENG_PROP(adventureUse);
    ENG_PROP(debuffName);
    ENG_PROP(describe);
    ENG_PROP(saveKey);
    ENG_PROP(texture);
    ENG_PROP(levelEvent);
}

}  // namespace game
