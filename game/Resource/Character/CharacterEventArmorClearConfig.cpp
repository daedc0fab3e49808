/*
 * Removes armour through the target's hit-point instance; without a target or an instance the
 * event does nothing.
 */
#include "game/Resource/Character/CharacterEventArmorClearConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventArmorClearConfig, "CharacterEventArmorClearConfig") {}

void CharacterEventArmorClearConfig::Execute(BattleCharacter* target) {
    if (target && target->instance) target->instance->ArmorClear();
}

}  // namespace game
