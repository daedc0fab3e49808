/*
 * Supplies the do-nothing Execute that the destroy and recycle events override.
 */
#include "game/Resource/Packet/ShovelEventConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelEventConfig, "ShovelEventConfig") {
    ENG_METHOD(Execute);
}

void ShovelEventConfig::Execute(BattleCharacter*) {}

}  // namespace game
