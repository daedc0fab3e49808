/*
 * Copies the alive flag into the battle, so a later event with alive set to false switches the
 * tombstones off again.
 */
#include "game/Resource/Battle/LevelEvent/LevelEventZombieDieCreateTombstoneConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::LevelEventZombieDieCreateTombstoneConfig, "LevelEventZombieDieCreateTombstoneConfig") {
    ENG_PROP(alive);
    ENG_METHOD(Execute);
}

void LevelEventZombieDieCreateTombstoneConfig::Execute() {
    BattleManager* battle = Battle();
    if (!battle) return;
    battle->zombieDieCreateTombstone = alive;
}

}  // namespace game
