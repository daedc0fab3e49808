/*
 * Checks that the packaged shot records load with their expected events, that a bad record is
 * refused with one log line, and that the projectile sources pick what they should. The loading
 * tests go through ResourceLoader, while the picking test builds its records in code and compares
 * pointers. The random picks draw on the tree's generator, which is seeded again for each set of
 * weights.
 */
#include "game/Resource/Projectile/ProjectileConfig.h"

#include <gtest/gtest.h>

#include "game/Resource/Projectile/ProjectileEventHurtConfig.h"
#include "game/Resource/Projectile/ProjectileEventSpeedDownConfig.h"
#include "game/Resource/Projectile/ProjectileRandomizer.h"
#include "game/Resource/Projectile/ProjectileSingle.h"
#include "tests/game/Script/Character/BattleFieldFixture.h"

namespace gametest {
namespace {

using game::ProjectileSingleConfig;

// Adds nothing to the battle field; the separate name only groups these tests.
class ProjectileConfigTest : public BattleField {};

TEST_F(ProjectileConfigTest, TheGameShotsLoad) {
    struct Row {
        const char* path;
        const char* name;
        bool penetrate;
        size_t events;
    };
    for (const Row& row : {Row{"Resource/Projectile/Data/Pea", "Pea", false, 1},
                           Row{"Resource/Projectile/Data/SnowPea", "SnowPea", false, 2},
                           Row{"Resource/Projectile/Data/Spike", "Spike", true, 1}}) {
        SCOPED_TRACE(row.path);
        auto config = eng::ResourceLoader::Load<ProjectileSingleConfig>(row.path);
        ASSERT_TRUE(config) << log;
        EXPECT_EQ(config->name, row.name);
        EXPECT_EQ(config->penetrate, row.penetrate);
        // The size must hold before event[0] is read, so a mismatch ends the test here.
        ASSERT_EQ(config->event.size(), row.events);
        auto hurt = std::dynamic_pointer_cast<game::ProjectileEventHurtConfig>(config->event[0]);
        ASSERT_TRUE(hurt);
        EXPECT_DOUBLE_EQ(hurt->num, 20.0);
        EXPECT_TRUE(config->projectileScene && config->splashScene && config->splashAudio);
    }
    // Loaded again because the loop's config is gone; only this shot's second event is of
    // interest.
    auto snow = eng::ResourceLoader::Load<ProjectileSingleConfig>("Resource/Projectile/Data/SnowPea");
    auto slow = std::dynamic_pointer_cast<game::ProjectileEventSpeedDownConfig>(snow->event[1]);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->frontBlock);
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(ProjectileConfigTest, ABadRecordFailsWithOneLineNamingTheFileAndField) {
    struct Row {
        const char* file;
        const char* field;
    };
    for (const Row& row : {Row{"BadCheckMode", "checkMode"}, Row{"BadEventField", "damage"}}) {
        SCOPED_TRACE(row.file);
        // Without this the second file's count would include the first file's line.
        log.clear();
        auto config = eng::ResourceLoader::Load<ProjectileSingleConfig>(std::string(LD_TEST_DATA) +
                                                                        "/game/projectile/" + row.file);
        EXPECT_FALSE(config);
        EXPECT_NE(log.find(row.file), std::string::npos) << log;
        EXPECT_NE(log.find(row.field), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

// The entry shares ownership of the shot with the test, so a pick can be compared by pointer.
std::shared_ptr<game::ProjectileRandomizerConfig> Entry(std::shared_ptr<ProjectileSingleConfig> shot,
                                                        int weight) {
    auto entry = std::make_shared<game::ProjectileRandomizerConfig>();
    entry->projectile = std::move(shot);
    entry->weight = weight;
    return entry;
}

TEST_F(ProjectileConfigTest, WhatAShooterFires) {
    auto a = std::make_shared<ProjectileSingleConfig>();
    auto b = std::make_shared<ProjectileSingleConfig>();
    // A plain ProjectileConfig has nothing to fire and answers null, as does a randomizer with an
    // empty list.
    EXPECT_EQ(game::ProjectileConfig().GetProjectile(), nullptr);
    game::ProjectileSingle single;
    single.projectile = a;
    EXPECT_EQ(single.GetProjectile(), a);

    game::ProjectileRandomizer empty;
    EXPECT_EQ(empty.GetProjectile(), nullptr);

    struct Row {
        int weightA, weightB;
        // The shares fit a whole-number draw from 0 up to and including the total weight. For
        // weights 1 and 1, draws 0 and 1 give the first entry and 2 the second, so 2/3. For 0 and
        // 3, only draw 0 gives the first, so 1/4. For -5 and 1, the total is 1, so 1/2.
        double shareA;
    };
    // The first entry also wins a draw of 0; weights below 0 count as 0.
    for (const Row& row :
         {Row{1, 1, 2.0 / 3.0}, Row{0, 3, 1.0 / 4.0}, Row{-5, 1, 1.0 / 2.0}, Row{2, -1, 1.0}}) {
        SCOPED_TRACE(testing::Message() << row.weightA << ", " << row.weightB);
        // Seeding inside the loop makes each row repeatable and independent of the order of the
        // rows.
        tree->GetRandom().Seed(11);
        game::ProjectileRandomizer randomizer;
        randomizer.projectileList = {Entry(a, row.weightA), Entry(b, row.weightB)};
        const int kPicks = 3000;
        int picksA = 0;
        for (int i = 0; i < kPicks; ++i) {
            auto pick = randomizer.GetProjectile();
            // An empty pick or a foreign one stops the test at once instead of being counted as
            // the second entry.
            ASSERT_TRUE(pick == a || pick == b);
            picksA += pick == a ? 1 : 0;
        }
        // With 3000 picks the standard deviation of the share is at most about 0.009, so 0.03
        // leaves room for chance but still tells 2/3 from 1/2.
        EXPECT_NEAR(static_cast<double>(picksA) / kPicks, row.shareA, 0.03);
    }
}

}  // namespace
}  // namespace gametest
