#include "game/Resource/BroadCast/BroadCastConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(BroadCastConfig, "BroadCastConfig") {
    c.Prop("broadCastString", &BroadCastConfig::broadCastString);
    c.Prop("broadCastTime", &BroadCastConfig::broadCastTime);
}

}  // namespace game
