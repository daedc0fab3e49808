/*
 * Raises a tombstone and dresses it. OnReady makes it invincible, starts the rise and launches
 * ShowPictures, which waits briefly and then picks one index for both the stone and its mound.
 * From then on Process writes the tombstone into the battle control's cell array at the floored
 * gridPos, doing nothing without a control.
 */
#include "game/Script/Character/BattleTombstone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"

namespace game {

ENG_REGISTER(game::BattleTombstone, "BattleTombstone") {
    ENG_PROP(tombstonesSpriteList);
    ENG_PROP(tombstoneMoundsSpriteList);
}

void BattleTombstone::Init(std::shared_ptr<CharacterConfig> characterConfig) {
    // The hit-point instance stays uninitialised: nothing may hit a tombstone.
    BattleCharacter::Init(std::move(characterConfig));
}

void BattleTombstone::OnReady() {
    BattleCharacter::OnReady();
    processMode = PROCESS::INVINCIBLE;
    Rise(0.5);
    StartTask(ShowPictures());
}

eng::Task BattleTombstone::ShowPictures() {
    // The children are looked up after the wait, so no raw node pointer is held across the
    // suspension.
    co_await eng::Wait(0.01);
    auto* stone = dynamic_cast<eng::Sprite2D*>(FindChild("TombstonesSprite"));
    auto* mound = dynamic_cast<eng::Sprite2D*>(FindChild("TombstoneMoundsSprite"));
    if (stone) stone->Show();
    if (mound) mound->Show();
    // The shorter list bounds the draw: with 3 stones and 2 mounds the index is 0 or 1, valid in
    // both.
    size_t count = std::min(tombstonesSpriteList.size(), tombstoneMoundsSpriteList.size());
    eng::SceneTree* tree = GetTree();
    if (count == 0 || !tree) co_return;
    auto index = static_cast<size_t>(tree->GetRandom().RandiRange(0, static_cast<int64_t>(count) - 1));
    if (stone) stone->SetTexturePath(tombstonesSpriteList[index]);
    if (mound) mound->SetTexturePath(tombstoneMoundsSpriteList[index]);
}

void BattleTombstone::Process(double) {
    // No speed, height, shadow or off-field work: the tombstone only keeps its cell pointing at it.
    BattleManagerControl* control = Control();
    if (!control) return;
    // Floor, not a plain cast: -0.5 becomes -1 and is rejected below, where truncation would give
    // cell 0.
    int column = static_cast<int>(std::floor(gridPos.x));
    int row = static_cast<int>(std::floor(gridPos.y));
    constexpr int n = BattleManagerControl::kCellArraySize;
    if (column < 0 || column >= n || row < 0 || row >= n) return;
    control->SetCellTombstone(column, row, this);
}

}  // namespace game
