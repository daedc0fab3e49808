#include "game/Resource/Character/CharacterEventIcetrapConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventIcetrapConfig, "CharacterEventIcetrapConfig") {
    c.Prop("time", &CharacterEventIcetrapConfig::time);
    c.Prop("speedDownTime", &CharacterEventIcetrapConfig::speedDownTime);
}

void CharacterEventIcetrapConfig::Execute(BattleCharacter* target) {
    if (target) target->Icetrap(time, speedDownTime);
}

}  // namespace game
