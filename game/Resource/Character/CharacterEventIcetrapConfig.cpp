/*
 * Hands the freeze time and the slow time to the target's Icetrap in one call, even when the slow
 * time is 0.
 */
#include "game/Resource/Character/CharacterEventIcetrapConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventIcetrapConfig, "CharacterEventIcetrapConfig") {
    ENG_PROP(time);
    ENG_PROP(speedDownTime);
}

void CharacterEventIcetrapConfig::Execute(BattleCharacter* target) {
    if (target) target->Icetrap(time, speedDownTime);
}

}  // namespace game
