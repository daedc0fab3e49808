/*
 * Hands the configured time to the target's own Butter call, which does the work; a null target is
 * ignored.
 */
#include "game/Resource/Character/CharacterEventButterConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventButterConfig, "CharacterEventButterConfig") {
    ENG_PROP(time);
}

void CharacterEventButterConfig::Execute(BattleCharacter* target) {
    if (target) target->Butter(time);
}

}  // namespace game
