/*
 * Runs a nested event list when the battle's difficulty equals the chosen enum value. The
 * comparison is by number, so the enum's 1 to 3 must match battleDifficult.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventDifficultCheckConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventDifficultCheckConfig, "LevelEventDifficultCheckConfig") {
    ENG_PROP(difficult);
    ENG_PROP(eventList);
    ENG_METHOD(Execute);
    ENG_METHOD(EventExecute);
}

void LevelEventDifficultCheckConfig::Execute() {
    BattleManager* battle = Battle();
    if (battle && battle->battleDifficult == static_cast<int>(difficult)) EventExecute();
}

void LevelEventDifficultCheckConfig::EventExecute() {
    ExecuteList(eventList);
}

}  // namespace game
