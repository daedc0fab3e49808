/*
 * Registers the award's kind, save key, picture and card as record fields.
 */
#include "game/Resource/Battle/BattleAwardConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::BattleAwardConfig, "BattleAwardConfig") {
    ENG_PROP(type);
    ENG_PROP(saveKey);
    ENG_PROP(texture);
    ENG_PROP(packet);
}

}  // namespace game
