/*
 * Gates a nested event list on the current level's adventure flag. With no battle or no level
 * config, neither value of isAdventure matches and the list is not run.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventAdventureCheckConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventAdventureCheckConfig, "LevelEventAdventureCheckConfig") {
    ENG_PROP(isAdventure);
    ENG_PROP(eventList);
    ENG_METHOD(Execute);
    ENG_METHOD(EventExecute);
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
