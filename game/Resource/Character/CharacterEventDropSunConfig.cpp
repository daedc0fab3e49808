/*
 * Makes the target create sun, after an optional check that it is dead.
 */
#include "game/Resource/Character/CharacterEventDropSunConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventDropSunConfig, "CharacterEventDropSunConfig") {
    ENG_PROP(num);
    ENG_PROP(isDieDrop);
}

void CharacterEventDropSunConfig::Execute(BattleCharacter* target) {
    if (!target) return;
    // With isDieDrop set, a target without an instance counts as not dead and drops nothing.
    if (isDieDrop && !(target->instance && target->instance->die)) return;
    target->CreateSun(num);
}

}  // namespace game
