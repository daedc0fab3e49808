#include "game/Resource/Battle/LevelEvent/LevelEventAdventureCheckConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAdventureCheckConfig, "LevelEventAdventureCheckConfig") {
    c.Prop("isAdventure", &LevelEventAdventureCheckConfig::isAdventure);
    c.Prop("eventList", &LevelEventAdventureCheckConfig::eventList);
    c.Method("Execute", &LevelEventAdventureCheckConfig::Execute);
    c.Method("EventExecute", &LevelEventAdventureCheckConfig::EventExecute);
}

void LevelEventAdventureCheckConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle || !battle->currentBattleConfig) return;
    if (battle->currentBattleConfig->isAdventure == isAdventure) EventExecute();
}

void LevelEventAdventureCheckConfig::EventExecute() {
    ExecuteList(eventList);
}

}  // namespace game
