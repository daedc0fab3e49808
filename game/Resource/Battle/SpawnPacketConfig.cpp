/*
 * Places a preset plant in a running battle. Loading rejects a fractional cell; Spawn then checks
 * the cell against the live grid, plants through the battle control and sets the level last, on
 * the plant it got back.
 */
#include "game/Resource/Battle/SpawnPacketConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManager.h"
#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::SpawnPacketConfig, "SpawnPacketConfig") {
    ENG_PROP(packet);
    ENG_PROP(pos);
    ENG_PROP(level);
    ENG_METHOD(Spawn);
}

void SpawnPacketConfig::OnLoaded() {
    if (!IsWholeVec2(pos)) throw eng::RecordError{"field 'pos': must be two whole numbers"};
}

BattleCharacter* SpawnPacketConfig::Spawn() {
    BattleManager* battle = BattleManager::Find(nullptr);
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (!packet || !control) return nullptr;
    eng::Vec2 num = battle->GetBattleGridNum();
    // The whole-number test is repeated because pos is a public field and can change after
    // loading. With 9 columns, x = 8 passes and x = 9 does not.
    if (!IsWholeVec2(pos) || pos.x < 0 || pos.y < 0 || pos.x >= num.x || pos.y >= num.y) return nullptr;
    BattleCharacter* character = control->Plant(packet, pos);
    if (!character || level == -1) return character;
    CharacterLevel* levels = character->GetLevel();
    if (!levels) return character;
    // Level 0 becomes the plant's own maximum; another value, such as 3, is passed on unchanged.
    levels->LevelSet(level == 0 ? levels->GetMaxLevel() : level);
    return character;
}

}  // namespace game
