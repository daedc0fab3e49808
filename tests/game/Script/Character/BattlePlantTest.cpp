/*
 * Checks two plant behaviours on the battle field: a ladder picture that follows the plant's real
 * ladder state, and a carrier target that may be unmarked or already freed when the plant is
 * destroyed.
 */
#include "game/Script/Character/BattlePlant.h"

#include <gtest/gtest.h>

#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class PlantTest : public BattleField {};

TEST_F(PlantTest, NutBodyShowsItsLadderExactlyWhileOneStands) {
    auto* nut = Spawn<game::BattlePlant>("TestNut", {656, 245}, {4, 1});
    ASSERT_TRUE(nut);
    EXPECT_EQ(nut->bodyType, game::BattlePlant::BODYTYPE::BULWICK);
    EXPECT_EQ(nut->height, game::BattlePlant::HEIGHT::HIGH);
    eng::CanvasItem* ladder = nut->ladderNode.Get();
    ASSERT_TRUE(ladder);
    // Shown by hand with no ladder placed, the picture must be hidden again by the next frame.
    ladder->Show();
    Frames(1);
    EXPECT_FALSE(ladder->IsVisible());
    nut->Ladder();
    Frames(1);
    EXPECT_TRUE(ladder->IsVisible());
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(PlantTest, CarrierGoesOnlyWhenMarkedAndStillThere) {
    game::BattlePlant* carrier = Plant();
    game::BattlePlant* plant = Plant();
    plant->dieDestroyCarrayTarget = carrier;
    plant->Destroy();
    EXPECT_FALSE(carrier->IsDestroyed());  // not marked
    Frames(1);

    game::BattlePlant* freed = Plant();
    game::BattlePlant* marked = Plant();
    marked->dieDestroyCarray = true;
    marked->dieDestroyCarrayTarget = freed;
    freed->QueueFree();
    // The queued free needs a frame to take effect; without it the target would still exist when
    // marked is destroyed.
    Frames(1);
    marked->Destroy();  // the carrier is gone: nothing to take along
    EXPECT_TRUE(marked->IsDestroyed());
}

}  // namespace
}  // namespace gametest
