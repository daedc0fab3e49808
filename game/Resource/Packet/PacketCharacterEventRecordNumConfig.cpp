/*
 * Copies `open` to canRecordNum on the character's instance. The default is false, so an event
 * that leaves the field out turns counting off.
 */
#include "game/Resource/Packet/PacketCharacterEventRecordNumConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventRecordNumConfig, "PacketCharacterEventRecordNumConfig") {
    ENG_PROP(open);
}

void PacketCharacterEventRecordNumConfig::Execute(BattleCharacter* character) {
    if (character && character->instance) character->instance->canRecordNum = open;
}

}  // namespace game
