/*
 * Checks that a tombstone, though spawned like the other characters, takes no part in ordinary
 * character life. One test follows it through and past its rise, then tries to hurt and flatten
 * it. The other lets it pick its pictures and claim its cell, then sets up conditions that would
 * move or remove a character.
 */
#include "game/Script/Character/BattleTombstone.h"

#include <gtest/gtest.h>

#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using PROCESS = game::BattleCharacter::PROCESS;

class TombstoneTest : public BattleField {};

TEST_F(TombstoneTest, StaysInvincibleAfterItsRiseAndIsNeverHurt) {
    auto* stone = Spawn<game::BattleTombstone>("TestTombstone", {656, 245}, {4, 1});
    ASSERT_TRUE(stone);
    EXPECT_TRUE(stone->IsInGroup("Tombstone"));
    EXPECT_FALSE(stone->IsInGroup("Character"));
    EXPECT_EQ(stone->processMode, PROCESS::INVINCIBLE);
    EXPECT_TRUE(stone->riseTween);
    // One second outlasts the rise, so the mode checked next is the lasting one.
    Seconds(1.0);
    EXPECT_FALSE(stone->riseTween);
    EXPECT_EQ(stone->processMode, PROCESS::INVINCIBLE);
    EXPECT_DOUBLE_EQ(stone->Hurt(1000.0), 0.0);
    // Its instance was never initialised.
    EXPECT_DOUBLE_EQ(stone->instance->hp, 200.0);
    EXPECT_FALSE(stone->instance->config);
    stone->FlaterDestroy();
    EXPECT_FALSE(stone->IsDestroying());
}

TEST_F(TombstoneTest, ShowsOnePairOfPicturesAndKeepsItsCell) {
    auto* stone = Spawn<game::BattleTombstone>("TestTombstone", {656, 245}, {4, 1});
    auto* pic = dynamic_cast<eng::Sprite2D*>(stone->FindChild("TombstonesSprite"));
    auto* mound = dynamic_cast<eng::Sprite2D*>(stone->FindChild("TombstoneMoundsSprite"));
    ASSERT_TRUE(pic && mound);
    EXPECT_FALSE(pic->IsVisible());
    Frames(2);
    EXPECT_TRUE(pic->IsVisible() && mound->IsVisible());
    const std::string& p = pic->GetTexturePath();
    EXPECT_TRUE(p == "Stone0.png" || p == "Stone1.png") << p;
    // Stone and mound are picked as a pair: Stone0 demands Mound0, and Stone1 demands Mound1.
    EXPECT_EQ(mound->GetTexturePath(), p == "Stone0.png" ? "Mound0.png" : "Mound1.png");
    EXPECT_EQ(control->tombstoneSlot[FieldControl::Index(4, 1)].Get(), stone);
    // No per-frame character work: no ground height, speed or off-field removal.
    control->z[FieldControl::Index(4, 1)] = 40.0;
    battle->battleStart = true;
    // The lawn begins at x = 256, so -50 is well off its left side.
    stone->position = {-50, 245};
    Seconds(1.0);
    EXPECT_DOUBLE_EQ(stone->zCell, 0.0);
    EXPECT_FALSE(stone->IsDestroyed());
}

}  // namespace
}  // namespace gametest
