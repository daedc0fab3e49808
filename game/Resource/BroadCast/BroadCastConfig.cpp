/*
 * Registers a banner's text and holding time as record properties.
 */
#include "game/Resource/BroadCast/BroadCastConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(BroadCastConfig, "BroadCastConfig") {
    ENG_PROP(broadCastString);
    ENG_PROP(broadCastTime);
}

}  // namespace game
