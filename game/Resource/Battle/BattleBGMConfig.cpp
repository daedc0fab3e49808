/*
 * Registers the packaged stream and the MP3 name as record fields.
 */
#include "game/Resource/Battle/BattleBGMConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BattleBGMConfig, "BattleBGMConfig") {
    ENG_PROP(battleAudio);
    ENG_PROP(checkFileName);
}

}  // namespace game
