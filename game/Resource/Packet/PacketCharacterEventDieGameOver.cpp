/*
 * Copies `open` to dieGameOver, which sits on the character itself, so no instance is needed for
 * it to take effect.
 */
#include "game/Resource/Packet/PacketCharacterEventDieGameOver.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventDieGameOver, "PacketCharacterEventDieGameOver") {
    ENG_PROP(open);
}

void PacketCharacterEventDieGameOver::Execute(BattleCharacter* character) {
    if (character) character->dieGameOver = open;
}

}  // namespace game
