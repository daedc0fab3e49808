/*
 * Hands the share and the destroy flag to the character's own Recycle, so no amount is worked out
 * here.
 */
#include "game/Resource/Packet/ShovelEventRecycleConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelEventRecycleConfig, "ShovelEventRecycleConfig") {
    ENG_PROP(percentage);
    ENG_PROP(destroy);
}

void ShovelEventRecycleConfig::Execute(BattleCharacter* character) {
    if (character) character->Recycle(percentage, destroy);
}

}  // namespace game
