/*
 * Copies `open` to canCover on the character's instance, the flag PacketCoverCheckSingleConfig
 * tests before anything else; a character without an instance is left unchanged.
 */
#include "game/Resource/Packet/PacketCharacterEventCanCoverConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventCanCoverConfig, "PacketCharacterEventCanCoverConfig") {
    ENG_PROP(open);
}

void PacketCharacterEventCanCoverConfig::Execute(BattleCharacter* character) {
    if (character && character->instance) character->instance->canCover = open;
}

}  // namespace game
