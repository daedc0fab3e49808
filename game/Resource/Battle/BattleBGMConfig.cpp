#include "game/Resource/Battle/BattleBGMConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BattleBGMConfig, "BattleBGMConfig") {
    c.Prop("battleAudio", &BattleBGMConfig::battleAudio);
    c.Prop("checkFileName", &BattleBGMConfig::checkFileName);
}

}  // namespace game
