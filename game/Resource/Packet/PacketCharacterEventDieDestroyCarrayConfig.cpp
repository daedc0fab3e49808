/*
 * Copies `open` to a plant's dieDestroyCarray flag and passes over any other kind of character.
 */
#include "game/Resource/Packet/PacketCharacterEventDieDestroyCarrayConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattlePlant.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventDieDestroyCarrayConfig, "PacketCharacterEventDieDestroyCarrayConfig") {
    ENG_PROP(open);
}

void PacketCharacterEventDieDestroyCarrayConfig::Execute(BattleCharacter* character) {
    // The kind test must come before the cast, since the flag belongs to BattlePlant.
    if (character && character->GetKind() == BattleCharacter::Kind::PLANT)
        static_cast<BattlePlant*>(character)->dieDestroyCarray = open;
}

}  // namespace game
