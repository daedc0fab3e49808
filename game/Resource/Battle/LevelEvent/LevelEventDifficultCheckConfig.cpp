#include "game/Resource/Battle/LevelEvent/LevelEventDifficultCheckConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventDifficultCheckConfig, "LevelEventDifficultCheckConfig") {
    c.Prop("difficult", &LevelEventDifficultCheckConfig::difficult);
    c.Prop("eventList", &LevelEventDifficultCheckConfig::eventList);
    c.Method("Execute", &LevelEventDifficultCheckConfig::Execute);
    c.Method("EventExecute", &LevelEventDifficultCheckConfig::EventExecute);
}

void LevelEventDifficultCheckConfig::OnLoaded() {
    if (difficult < DIFFICUTL::NORMAL || difficult > DIFFICUTL::NIGHTMARE)
        throw eng::RecordError{"field 'difficult': must be 1 (NORMAL), 2 (DIFFICULT) or 3 (NIGHTMARE)"};
}

void LevelEventDifficultCheckConfig::Execute() {
    BattleManager* battle = Battle();
    if (battle && battle->battleDifficult == static_cast<int>(difficult)) EventExecute();
}

void LevelEventDifficultCheckConfig::EventExecute() {
    ExecuteList(eventList);
}

}  // namespace game
