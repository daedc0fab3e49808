/*
 * Changes the target's animeScale in place, by a sum or a product as method says.
 */
#include "game/Resource/Character/CharacterEventAnimeSpeedChangeConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventAnimeSpeedChangeConfig, "CharacterEventAnimeSpeedChangeConfig") {
    ENG_PROP(method);
    ENG_PROP(num);
}

void CharacterEventAnimeSpeedChangeConfig::Execute(BattleCharacter* target) {
    if (!target) return;
    // With num 1.5, a scale of 2 becomes 3 under MULTIPLY and 3.5 under ADD.
    if (method == METHOD::MULTIPLY)
        target->animeScale *= num;
    else
        target->animeScale += num;
}

}  // namespace game
