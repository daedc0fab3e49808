/*
 * Loads the flag meter scene into a bare scene tree and feeds it levels made only of round counts.
 * Init turns those counts into one flag per big round and into shares of a bar that runs to 100.
 * SetProgress then fills the bar over five seconds, with the zombie head moving along, and FlagUp
 * raises a single flag. Animated values are read after stepping the tree at a fixed 60 frames per
 * second.
 */
#include <gtest/gtest.h>

#include "engine/gui/Container.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeter.h"
#include "game/Prefab/GUI/BattleControl/FlagMeter/FlagMeterFlag.h"
#include "game/Resource/Battle/LevelConfig.h"
#include "tests/engine/core/LogCapture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The game's flag meter scene on its own.
class FlagMeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = eng::Paths::DataRoot();
        eng::Paths::SetDataRoot(LD_GAME_DATA);
        // Resources cached under another data root must not be reused here. TearDown clears the
        // cache again before putting the old root back, so nothing from this root reaches later
        // tests.
        eng::ResourceLoader::ClearCache();
        auto scene = eng::ResourceLoader::LoadScene("Prefab/GUI/BattleControl/FlagMeter/FlagMeter");
        ASSERT_TRUE(scene) << log.Text();
        meter = tree.GetRoot()->AddChild(scene->InstantiateAs<game::FlagMeter>());
        ASSERT_TRUE(meter) << log.Text();
        container = dynamic_cast<eng::HBoxContainer*>(meter->FindChild("FlagMeterFlagContainer"));
        head = dynamic_cast<eng::Control*>(meter->FindChild("FlagMeterZombieHeadTexture"));
        ASSERT_TRUE(container && head);
    }
    void TearDown() override {
        eng::ResourceLoader::ClearCache();
        eng::Paths::SetDataRoot(saved_);
    }
    /// A level of big rounds of these small-round counts.
    static std::shared_ptr<game::LevelConfig> Level(std::vector<int> smallCounts) {
        auto level = std::make_shared<game::LevelConfig>();
        for (int n : smallCounts) {
            auto big = std::make_shared<game::BigRoundConfig>();
            for (int i = 0; i < n; ++i) big->smallRound.push_back(std::make_shared<game::SmallRoundConfig>());
            level->bigRound.push_back(big);
        }
        return level;
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.1 s gives 6 steps.
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) tree.Step(kFrame);
    }

    // Declared before the tree, so it is built first and destroyed last, and the tree lives
    // entirely within its capture.
    eng::test::LogCapture log;
    eng::SceneTree tree;
    game::FlagMeter* meter = nullptr;
    eng::HBoxContainer* container = nullptr;
    eng::Control* head = nullptr;

private:
    std::filesystem::path saved_;
};

}  // namespace

TEST_F(FlagMeterTest, FlagsAndSharesFollowTheBigAndSmallRounds) {
    struct Case {
        std::vector<int> small;
        int separation;
        double big;
        std::vector<double> shares;
    };
    // The expected gap is 158 divided by the number of flags, cut to a whole number: 158 / 4 gives
    // 39. A big round is worth 100 / flags, split evenly among its small rounds, so {4, 3} gives
    // 50 / 4 = 12.5 and 50 / 3. One extra share of 0 closes the list.
    const Case cases[] = {
        {{3, 3, 3, 3}, 39, 25.0, {25.0 / 3, 25.0 / 3, 25.0 / 3, 25.0 / 3, 0.0}},
        {{4, 3}, 79, 50.0, {12.5, 50.0 / 3, 0.0}},
        {{1}, 158, 100.0, {100.0, 0.0}},
    };
    for (const Case& c : cases) {
        meter->Init(Level(c.small));
        tree.Step(kFrame);  // the flags of an earlier Init go at the end of the frame
        EXPECT_EQ(container->separation, c.separation);
        EXPECT_EQ(container->GetChildCount(), c.small.size());
        ASSERT_EQ(meter->flagList.size(), c.small.size());
        // The last created, the rightmost, comes first.
        EXPECT_EQ(meter->flagList.front().Get(), container->GetChild(container->GetChildCount() - 1));
        EXPECT_DOUBLE_EQ(meter->bigRoundProgress, c.big);
        ASSERT_EQ(meter->smallRoundProgress.size(), c.shares.size());
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(meter->smallRoundProgress[i], c.shares[i], 1e-9);
    }
}

TEST_F(FlagMeterTest, ProgressFillsOverFiveSecondsAndTheHeadRidesItsFront) {
    meter->Init(Level({3, 3, 3, 3}));
    Seconds(0.1);
    EXPECT_DOUBLE_EQ(head->position.x, 60.0);
    meter->SetProgress(1, 2);  // a quarter and two twelfths
    Seconds(2.5);
    EXPECT_GT(meter->GetValue(), 0.0);
    EXPECT_LT(meter->GetValue(), 25.0 + 50.0 / 3);
    Seconds(2.6);
    EXPECT_NEAR(meter->GetValue(), 25.0 + 50.0 / 3, 1e-6);
    // The head starts at 60 and travels 140 px to the left over the full bar. At 41.67 percent
    // that puts it at about 1.67, and at 100 percent at -80.
    EXPECT_NEAR(head->position.x, 60.0 - 140.0 * (25.0 + 50.0 / 3) / 100.0, 1e-6);
    meter->SetProgress(4, 0);  // the final wave: the extra share of 0 is read
    Seconds(5.1);
    EXPECT_NEAR(meter->GetValue(), 100.0, 1e-6);
    EXPECT_NEAR(head->position.x, -80.0, 1e-6);
}

TEST_F(FlagMeterTest, FlagUpRaisesTheFlagOfItsBigRoundFromTheRight) {
    meter->Init(Level({2, 2}));
    ASSERT_EQ(meter->flagList.size(), 2u);
    eng::Control* right = meter->flagList[0]->GetFlagTexture();
    eng::Control* left = meter->flagList[1]->GetFlagTexture();
    // Taken from the right flag but used for both, as the two start at the same height.
    double y = right->position.y;
    meter->FlagUp(1);
    // Big rounds count from 1, so with two flags both 3 and 0 are out of range and must change
    // nothing.
    meter->FlagUp(3);  // no such flag
    meter->FlagUp(0);
    Seconds(0.5);
    EXPECT_LT(right->position.y, y);
    // After 1.1 s in all the rise is complete, at 12 px above the start; y grows downwards.
    Seconds(0.6);
    EXPECT_NEAR(right->position.y, y - 12.0, 1e-6);
    EXPECT_DOUBLE_EQ(left->position.y, y);
}

TEST_F(FlagMeterTest, ALevelWithoutBigRoundsShowsNoFlagsAndAnEmptyBar) {
    meter->Init(Level({2}));
    // The second Init must clear the first one's flag and cope with a count of zero, by which the
    // bar cannot be divided.
    meter->Init(Level({}));
    tree.Step(kFrame);
    EXPECT_EQ(container->GetChildCount(), 0u);
    EXPECT_TRUE(meter->flagList.empty());
    // Neither call has a share or a flag to work with. The wait then outlasts the five-second
    // fill, so a late change of the bar would be noticed.
    meter->SetProgress(0, 0);
    meter->FlagUp(1);
    Seconds(5.1);
    EXPECT_DOUBLE_EQ(meter->GetValue(), 0.0);
}
