/*
 * Gives packet events a do-nothing Execute to override and a shared way to report data that does
 * not fit.
 */
#include "game/Resource/Packet/PacketCharacterEventConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventConfig, "PacketCharacterEventConfig") {
    ENG_METHOD(Execute);
}

void PacketCharacterEventConfig::Execute(BattleCharacter*) {}

void PacketCharacterEventConfig::Report(const std::string& field, const std::string& why) const {
    // The packet's path wins over the event's own; with neither, the class name stands alone
    // instead of following in brackets.
    std::string who = !origin.empty() ? origin : GetPath();
    who = who.empty() ? GetClassName() : who + " (" + GetClassName() + ")";
    eng::LogLine(who + ": field '" + field + "': " + why + "; the event changes nothing");
}

}  // namespace game
