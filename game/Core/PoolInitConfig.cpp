/*
 * Registers the two fields that ObjectManager::OnReady passes to PoolCreate.
 */
#include "game/Core/PoolInitConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::PoolInitConfig, "PoolInitConfig") {
    ENG_PROP(scene);
    ENG_PROP(maxNum);
}

}  // namespace game
