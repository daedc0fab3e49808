#include "game/Resource/Character/CharacterEventAnimeSpeedChangeConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventAnimeSpeedChangeConfig, "CharacterEventAnimeSpeedChangeConfig") {
    c.Prop("method", &CharacterEventAnimeSpeedChangeConfig::method);
    c.Prop("num", &CharacterEventAnimeSpeedChangeConfig::num);
}

void CharacterEventAnimeSpeedChangeConfig::Execute(BattleCharacter* target) {
    if (!target) return;
    if (method == METHOD::MULTIPLY)
        target->animeScale *= num;
    else
        target->animeScale += num;
}

void CharacterEventAnimeSpeedChangeConfig::OnLoaded() {
    if (method != METHOD::ADD && method != METHOD::MULTIPLY)
        throw eng::RecordError{"field 'method': must be 0 (ADD) or 1 (MULTIPLY)"};
}

}  // namespace game
