/*
 * Holds the helpers shared by the level events; derived kinds override Execute and call these from
 * it.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventConfig, "LevelEventConfig") {
    ENG_METHOD(Execute);
}

// Empty entries are skipped. The size is read again on each turn, so entries appended during the
// run are executed too.
void LevelEventConfig::ExecuteList(const std::vector<std::shared_ptr<LevelEventConfig>>& list) {
    // By index: an event may be handed a list it sits in, and keeps its record alive meanwhile.
    for (size_t i = 0; i < list.size(); ++i)
        if (std::shared_ptr<LevelEventConfig> event = list[i]) event->Execute();
}

// Changes target in place and leaves any bounds to the caller: with target 2 and scale 3, SET
// gives 3, ADD 5 and MULTIPLY 6.
void LevelEventConfig::ApplyMethod(METHOD method, double& target, double scale) {
    switch (method) {
        case METHOD::SET:
            target = scale;
            break;
        case METHOD::ADD:
            target += scale;
            break;
        case METHOD::MULTIPLY:
            target *= scale;
            break;
    }
}

BattleManager* LevelEventConfig::Battle() {
    return BattleManager::Find(nullptr);
}

void LevelEventConfig::ReportNone(const char* field) const {
    std::string who = GetPath().empty() ? GetClassName() : GetPath() + " (" + GetClassName() + ")";
    eng::LogLine(who + ": field '" + field + "' is none; the event does nothing");
}

}  // namespace game
