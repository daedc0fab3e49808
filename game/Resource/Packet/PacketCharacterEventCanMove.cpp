/*
 * Copies `open` to canMove on the character's instance; a null character or one without an
 * instance is passed over silently.
 */
#include "game/Resource/Packet/PacketCharacterEventCanMove.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventCanMove, "PacketCharacterEventCanMove") {
    ENG_PROP(open);
}

void PacketCharacterEventCanMove::Execute(BattleCharacter* character) {
    if (character && character->instance) character->instance->canMove = open;
}

}  // namespace game
