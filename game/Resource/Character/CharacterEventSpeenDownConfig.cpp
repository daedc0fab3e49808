/*
 * Passes the configured time to the target's SpeedDown; a record sets how long the slow lasts, not
 * how strong it is.
 */
#include "game/Resource/Character/CharacterEventSpeenDownConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventSpeenDownConfig, "CharacterEventSpeenDownConfig") {
    ENG_PROP(time);
}

void CharacterEventSpeenDownConfig::Execute(BattleCharacter* target) {
    if (target) target->SpeedDown(time);
}

}  // namespace game
