/*
 * Looks up an operation in the character's class info, checks the data's values against its
 * description and only then calls it. Each mismatch found there is reported through the base and
 * ends the event without a call.
 */
#include "game/Resource/Packet/PacketCharacterEventFuntionExecuteConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::PacketCharacterEventFuntionExecuteConfig, "PacketCharacterEventFuntionExecuteConfig") {
    ENG_PROP(functionName);
    ENG_PROP(val);
}

void PacketCharacterEventFuntionExecuteConfig::Execute(BattleCharacter* character) {
    // These two cases end without a report, unlike the mismatches below.
    if (!character || val.size() > kMaxArgs) return;
    // Checked here rather than by Call, so the line names the packet that asked.
    const eng::MethodInfo* method = character->GetClassInfo().FindMethod(functionName);
    if (!method) {
        Report("functionName", character->GetClassName() + " has no operation '" + functionName + "'");
        return;
    }
    // Both bounds are inclusive: with minArgs 1 and maxArgs 2, three values are refused.
    if (val.size() < method->minArgs || val.size() > method->maxArgs) {
        Report("functionName", functionName + " takes " + std::to_string(method->minArgs) + " to " +
                                   std::to_string(method->maxArgs) + " values, not " +
                                   std::to_string(val.size()));
        return;
    }
    // badArg answers with an index from 0, or a negative number when every value fits; the report
    // counts from 1, so index 0 reads as value 1.
    if (int bad = method->badArg(val); bad >= 0) {
        Report("functionName", functionName + " cannot take a " +
                                   eng::ValueTypeName(val[static_cast<size_t>(bad)].Type()) + " as value " +
                                   std::to_string(bad + 1));
        return;
    }
    method->call(*character, val);
}

}  // namespace game
