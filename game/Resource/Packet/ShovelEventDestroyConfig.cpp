/*
 * Calls Destroy on the shovelled character and spills no sun itself, unlike the recycle event;
 * null is ignored.
 */
#include "game/Resource/Packet/ShovelEventDestroyConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::ShovelEventDestroyConfig, "ShovelEventDestroyConfig") {}

void ShovelEventDestroyConfig::Execute(BattleCharacter* character) {
    if (character) character->Destroy();
}

}  // namespace game
