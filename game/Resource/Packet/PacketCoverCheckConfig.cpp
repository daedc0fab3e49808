/*
 * The base answer is no, so only a derived check such as PacketCoverCheckSingleConfig can let a
 * character be covered.
 */
#include "game/Resource/Packet/PacketCoverCheckConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCoverCheckConfig, "PacketCoverCheckConfig") {
    ENG_METHOD(Check);
}

bool PacketCoverCheckConfig::Check(BattleCharacter*) {
    return false;
}

}  // namespace game
