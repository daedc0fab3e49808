/*
 * Checks zombies through their effects on the battle: the column they report, near death and
 * bleeding, rewards, the lane change after garlic and the tombstones they leave. Battle options
 * are set on the manager, the zombie is stepped or struck, and the result is read from the zombie
 * or from the recording control. Random outcomes are repeated many times and judged by the values
 * seen or by a range of counts.
 */
#include "game/Script/Character/BattleZombie.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

class ZombieTest : public BattleField {};

TEST_F(ZombieTest, ColumnFollowsThePositionAndTheZombieSettles) {
    game::BattleZombie* zombie = Zombie({700, 245}, {-1, 1});
    Frames(1);
    // The column comes from x: (700 - 256) / 80 is 5.55, so column 5, replacing the -1 it was
    // spawned with.
    EXPECT_EQ(zombie->gridPos.x, 5.0);
    EXPECT_EQ(zombie->gridPos.y, 1.0);
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(zombie->position.y, 247.0);
    // The lawn ends at 256 + 9 * 80 = 976, so 1000 has no column.
    zombie->position.x = 1000.0;
    Frames(1);
    EXPECT_EQ(zombie->gridPos.x, -1.0);
}

TEST_F(ZombieTest, NearDeathThresholdAndBleedFollowTheHitPointScale) {
    battle->zombieHpScale = 2.0;
    game::BattleZombie* zombie = Zombie();
    EXPECT_DOUBLE_EQ(zombie->NearDeathThreshold(), 140.0);
    // One point above the threshold of 140 must not count as near death, while exactly 140 must.
    zombie->instance->hp = 141.0;
    Frames(1);
    EXPECT_FALSE(zombie->instance->nearDie);
    zombie->instance->hp = 140.0;
    zombie->Butter(5.0);
    Frames(1);
    EXPECT_TRUE(zombie->instance->nearDie);
    EXPECT_TRUE(zombie->butterTimer->IsStopped());
    // The frame that brought near death bled too, which makes 61 frames with these 60: 140 - 71.17
    // leaves about 68.83.
    Seconds(1.0);
    // 70 per second, past the cone it still wears.
    EXPECT_NEAR(zombie->instance->hp, 140.0 - 70.0 * 61.0 / 60.0, 1e-6);
    EXPECT_EQ(zombie->instance->armorList.size(), 1u);
    // Another 66 frames take 77 points, more than the 68.83 left.
    Seconds(1.1);
    EXPECT_TRUE(zombie->instance->die);
}

TEST_F(ZombieTest, RewardsAreGivenOnce) {
    battle->zombieDropSun = 50.0;
    battle->zombieDropExp = 15.0;
    // Killed outright by one hit: it pays on its next frame, and destroying it later pays nothing.
    game::BattleZombie* killed = Zombie();
    killed->Hurt(100000.0);
    EXPECT_TRUE(SunWorths().empty());
    Frames(1);
    EXPECT_EQ(SunWorths(), std::vector<int>{50});
    EXPECT_EQ(control->expNum, 15);
    killed->Destroy();
    EXPECT_EQ(SunWorths().size(), 1u);

    // Destroyed before its own frame step: it pays in Destroy, once.
    game::BattleZombie* shovelled = Zombie();
    shovelled->Hurt(100000.0);
    shovelled->Destroy();
    Frames(1);
    EXPECT_EQ(SunWorths().size(), 2u);
    EXPECT_EQ(control->expNum, 30);

    // Squashed or burnt before near death: nothing.
    Zombie()->FlaterDestroy();
    Zombie()->AshDestroy();
    Seconds(1.1);
    EXPECT_EQ(SunWorths().size(), 2u);
    EXPECT_EQ(control->expNum, 30);
}

// Drops are divided by the point scale and lose their fraction: 15 at scale 2 is 7.5 and pays 7.
// In last stand the control gets neither sun nor exp, and the battle's own totals grow instead.
TEST_F(ZombieTest, RewardTable) {
    struct Case {
        const char* what;
        bool lastStand;
        double dropSun, dropExp, pointScale;
        std::vector<int> suns;
        int exp;
        double savedExp, savedSun;
    };
    const Case cases[] = {
        {"ordinary", false, 50, 15, 1, {50}, 15, 0, 0},
        {"point scale 2", false, 50, 15, 2, {25}, 7, 0, 0},
        {"no drops", false, 0, 0, 1, {}, 0, 0, 0},
        {"point scale 0 counts as 1", false, 50, 15, 0, {50}, 15, 0, 0},
        {"negative point scale counts as 1", false, 50, 15, -2, {50}, 15, 0, 0},
        {"last stand", true, 50, 0, 1, {}, 0, 10, 100},
        {"last stand scaled", true, 50, 20, 4, {}, 0, 7, 30},
    };
    for (const Case& c : cases) {
        battle->laughLastFightMode = c.lastStand;
        battle->laughLastFightModeExp = 0.0;
        battle->laughLastFightModeSun = 0.0;
        battle->zombieDropSun = c.dropSun;
        battle->zombieDropExp = c.dropExp;
        battle->pointScale = c.pointScale;
        control->expNum = 0;
        // Suns of the previous case must be gone before SunWorths is read again; the frame after
        // this carries out the queued frees.
        for (auto* sun : Suns()) sun->QueueFree();
        Frames(1);
        game::BattleZombie* zombie = Zombie();
        zombie->NearDie();
        // The second call must pay nothing, or the sums below would double.
        zombie->NearDie();
        EXPECT_TRUE(zombie->instance->nearDie) << c.what;
        EXPECT_EQ(SunWorths(), c.suns) << c.what;
        EXPECT_EQ(control->expNum, c.exp) << c.what;
        EXPECT_DOUBLE_EQ(battle->laughLastFightModeExp, c.savedExp) << c.what;
        EXPECT_DOUBLE_EQ(battle->laughLastFightModeSun, c.savedSun) << c.what;
        zombie->QueueFree();
    }
}

// A zombie moves to a neighbouring row that exists: from row 2 of 5 to 1 or 3, from an edge row
// only inwards. With a single row, or with row -1, it stays where it is.
TEST_F(ZombieTest, GarlicRows) {
    struct Case {
        double rows, row;
        std::vector<double> allowed;
    };
    const Case cases[] = {
        {5, 0, {1}}, {5, 4, {3}}, {5, 2, {1, 3}}, {2, 1, {0}}, {1, 0, {0}}, {5, -1, {-1}},
    };
    for (const Case& c : cases) {
        control->gridNum = {9, c.rows};
        bool seen[2] = {false, false};
        // With two rows to choose from, 40 runs make it very unlikely that one of them never turns
        // up.
        for (int run = 0; run < 40; ++run) {
            game::BattleZombie* zombie = Zombie({700, battle->GetLineHeight(c.row)}, {-1, c.row});
            zombie->Garlic();
            double got = zombie->gridPos.y;
            bool ok = std::find(c.allowed.begin(), c.allowed.end(), got) != c.allowed.end();
            EXPECT_TRUE(ok) << "rows " << c.rows << " row " << c.row << " got " << got;
            // Where one row is allowed, front and back are the same entry, so a single hit sets
            // both flags.
            if (got == c.allowed.front()) seen[0] = true;
            if (got == c.allowed.back()) seen[1] = true;
            zombie->QueueFree();
        }
        EXPECT_TRUE(seen[0] && seen[1]) << "rows " << c.rows << " row " << c.row;
        Frames(1);
    }
}

TEST_F(ZombieTest, GarlicGlidesToTheNewLaneInASecond) {
    game::BattleZombie* zombie = Zombie({700, 150}, {-1, 0});
    zombie->Garlic();
    Seconds(0.5);
    // Rows are 95 apart, so half the glide is 47.5. The tolerance of 2.5 is wider than one frame's
    // travel, about 1.6.
    EXPECT_NEAR(zombie->position.y, 150.0 + 95.0 / 2.0, 2.5);
    Seconds(0.6);
    EXPECT_NEAR(zombie->position.y, 245.0, 1e-9);
}

// Three in ten of 200 is 60 asks, with a standard deviation near 6.5, so the range 35 to 85 leaves
// almost four deviations on either side. The cases expecting none allow no ask at all.
TEST_F(ZombieTest, TombstoneChanceByColumn) {
    struct Case {
        double x;
        bool option;
        int lo, hi;  // asks out of 200
    };
    const Case cases[] = {
        {456, true, 0, 0},    // column 2
        {696, true, 35, 85},  // column 5: about three in ten
        {1000, true, 0, 0},   // off the grid
        {696, false, 0, 0},   // option off
    };
    for (const Case& c : cases) {
        battle->zombieDieCreateTombstone = c.option;
        control->tombstoneAsked.clear();
        for (int run = 0; run < 200; ++run) {
            game::BattleZombie* zombie = Zombie({c.x, 245}, {-1, 1});
            // Destroy comes before any frame could work out the column, so it is set by hand.
            zombie->gridPos.x = battle->GetGridX(c.x);
            zombie->Destroy();
        }
        Frames(1);
        int asked = static_cast<int>(control->tombstoneAsked.size());
        EXPECT_GE(asked, c.lo) << c.x;
        EXPECT_LE(asked, c.hi) << c.x;
        for (eng::Vec2 p : control->tombstoneAsked) EXPECT_EQ(p, eng::Vec2(5, 1));
    }
}

}  // namespace
}  // namespace gametest
