/*
 * Registers the save key and the level rules as record fields.
 */
#include "game/Resource/Battle/BattleConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(BattleConfig, "BattleConfig") {
    ENG_PROP(saveKey);
    ENG_PROP(level);
}

}  // namespace game
