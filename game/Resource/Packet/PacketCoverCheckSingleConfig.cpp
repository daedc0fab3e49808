/*
 * Passes a character by its canCover flag first and its name second.
 */
#include "game/Resource/Packet/PacketCoverCheckSingleConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCoverCheckSingleConfig, "PacketCoverCheckSingleConfig") {
    ENG_PROP(checkAll);
    ENG_PROP(checkName);
}

bool PacketCoverCheckSingleConfig::Check(BattleCharacter* character) {
    // Tested ahead of checkAll, which therefore cannot pass a character whose canCover is off.
    if (!character || !character->instance || !character->instance->canCover) return false;
    // With checkAll off, an empty checkName passes nobody.
    return checkAll ||
           std::find(checkName.begin(), checkName.end(), character->characterName) != checkName.end();
}

}  // namespace game
