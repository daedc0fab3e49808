/*
 * Registers the debuff's name, description, save key and adventure switch as record fields.
 */
#include "game/Resource/Battle/LevelDebuffConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(LevelDebuffConfig, "LevelDebuffConfig") {
    ENG_PROP(adventureUse);
    ENG_PROP(debuffName);
    ENG_PROP(describe);
    ENG_PROP(saveKey);
}

}  // namespace game
