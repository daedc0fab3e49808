/*
 * Gives both event entry points empty bodies, so a derived event overrides only the ones it needs.
 */
#include "game/Resource/Character/CharacterEventConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::CharacterEventConfig, "CharacterEventConfig") {}

void CharacterEventConfig::Execute(BattleCharacter*) {}

void CharacterEventConfig::ExecuteDPS(BattleCharacter*, double) {}

}  // namespace game
