/*
 * Checks how suns fall from the sky, wait, get collected and return to their pool. SunControl
 * counts time and makes the sky suns, while CreateSun places one directly, optionally hidden for a
 * delay. A collected sun flies to the counter and adds its worth to the bank after arriving; one
 * that is left alone fades and adds nothing. Either way the node goes back to the pool and may be
 * handed out again, so state and timers of its earlier life must not leak into the next.
 */
#include "game/Prefab/Battle/BattleSun/BattleSun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../Script/Character/BattleFieldFixture.h"
#include "game/Core/TutorialManager.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"

namespace gametest {
namespace {

class SunTest : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        // Automatic collection is off by default here so that suns stay where they are until a
        // test presses them or lets them fade.
        battle->sunAutomaticCollect = false;
        sky = control->sunControl;
        sky->sunDropTime = 12.0;
        sky->sunDropNum = 25.0;
    }
    /// Suns still out on the field (not asleep in the pool).
    std::vector<game::BattleSun*> Live() const {
        std::vector<game::BattleSun*> out;
        // A sun in the pool is no longer a child of the sun control, so the parent tells the two
        // apart.
        for (auto* sun : Suns())
            if (sun->GetParent() == sky) out.push_back(sun);
        return out;
    }
    game::SunControl* sky = nullptr;
};

TEST_F(SunTest, SkySunsFallEveryDropTimeWhileTheBattleRuns) {
    battle->battleStart = true;
    Seconds(11.9);
    EXPECT_TRUE(Suns().empty());
    Seconds(0.2);
    ASSERT_EQ(Suns().size(), 1u);
    game::BattleSun* first = Suns()[0];
    EXPECT_EQ(first->sunNum, 25);
    // The sun appears at 12.0 s and is looked at near 12.1 s, so it has fallen about 0.1 x 50 = 5
    // px from its start at 96.
    EXPECT_NEAR(first->GetGlobalPosition().y, 96.0, 6.0);  // made within the last 0.2 s
    EXPECT_GE(first->GetGlobalPosition().x, 256.0);
    EXPECT_LE(first->GetGlobalPosition().x, 968.0);
    Seconds(12.0);
    EXPECT_EQ(Suns().size(), 2u);

    // Falls 50 px a second for 5 s, then lies; fades away 16 s after it was made.
    EXPECT_NEAR(first->GetGlobalPosition().y, 346.0, 1.5);
    EXPECT_FALSE(first->die);
    // The sun was about 12.1 s old, and these 4 s bring it just past the 16 s at which it starts
    // to fade.
    Seconds(4.0);
    EXPECT_TRUE(first->die);
    Seconds(0.3);
    EXPECT_NE(first->GetParent(), sky);
    EXPECT_EQ(control->sunNum, 0);  // faded, not collected
}

TEST_F(SunTest, TheSkyDropWaitsWhileTheBattleIsNotRunning) {
    struct Case {
        std::string what;
        bool start, end, tutorial, drop;
    };
    auto* tutorial = tree->AddService(std::make_unique<game::TutorialManager>());
    for (const Case& c : std::vector<Case>{{"before the battle flag", false, false, false, true},
                                           {"after a loss", true, true, false, true},
                                           {"during a tutorial", true, false, true, true},
                                           {"with the drop off", true, false, false, false}}) {
        battle->battleStart = c.start;
        battle->battleEnd = c.end;
        tutorial->currentTutoroal = c.tutorial ? std::make_shared<game::TutorialConfig>() : nullptr;
        sky->sunDrop = c.drop;
        // Puts the count at 5 of 12 s, so the 13 s that follow would be enough for a drop if the
        // count ran on.
        sky->timer = 5.0;
        Seconds(13.0);
        EXPECT_TRUE(Suns().empty()) << c.what;
        EXPECT_DOUBLE_EQ(sky->timer, 5.0) << c.what;  // the count pauses and goes on afterwards
    }
    battle->battleEnd = false;
    tutorial->currentTutoroal = nullptr;
    sky->sunDrop = true;
    // battleStart is still true from the last case. The count resumes at 5.0, and 5.0 + 7.1 = 12.1
    // s passes the drop time of 12 once.
    Seconds(7.1);
    EXPECT_EQ(Suns().size(), 1u);
}

TEST_F(SunTest, AutomaticCollectionFliesTheSunToTheCounterAndIntoTheBank) {
    battle->sunAutomaticCollect = true;
    game::BattleSun* now = battle->CreateSun(25, {500, 300});
    game::BattleSun* late = battle->CreateSun(50, {600, 300}, 0.4);
    ASSERT_TRUE(now && late) << log;
    EXPECT_FALSE(late->IsVisible());
    // Collection starts 0.5 s after a sun shows: at 0.5 s for the first, and at 0.4 + 0.5 = 0.9 s
    // for the delayed one. The checks stand at 0.45, 0.55, 0.9, 1.4 and 1.9 s.
    Seconds(0.45);
    EXPECT_FALSE(now->isCollect);
    Seconds(0.1);
    EXPECT_TRUE(now->isCollect);
    EXPECT_TRUE(late->IsVisible());
    EXPECT_FALSE(late->isCollect);
    Seconds(0.35);
    EXPECT_TRUE(late->isCollect);  // 0.5 s after it showed
    EXPECT_EQ(control->sunNum, 0);
    Seconds(0.5);
    EXPECT_EQ(control->sunNum, 25);  // the first has reached the counter and faded
    Seconds(0.5);
    EXPECT_EQ(control->sunNum, 75);
    EXPECT_TRUE(Live().empty());
}

TEST_F(SunTest, AClickCollectsOnceAndTheWorthIsWhole) {
    game::BattleSun* sun = battle->CreateSun(12.5, {500, 300});
    ASSERT_TRUE(sun) << log;
    // The worth is held as a whole number, so the half sun of 12.5 is dropped.
    EXPECT_EQ(sun->sunNum, 12);
    Seconds(0.1);
    sun->ButtonPressed();
    sun->ButtonPressed();
    EXPECT_TRUE(sun->isCollect);
    Seconds(0.5);
    // The flight to the counter takes no more than 0.5 s; the worth is credited within the 0.3 s
    // after it.
    EXPECT_NEAR(sun->GetGlobalPosition().x, 40.0, 1e-6);
    EXPECT_NEAR(sun->GetGlobalPosition().y, 32.0, 1e-6);
    Seconds(0.3);
    EXPECT_EQ(control->sunNum, 12);
    // The sun is already spent, so a late press must not pay its worth a second time.
    sun->ButtonPressed();
    Seconds(1.0);
    EXPECT_EQ(control->sunNum, 12);
}

TEST_F(SunTest, TheSunShowsItsWorthBySize) {
    struct Case {
        double worth, size;
    };
    // Size stops growing at 1.5, so 50 and 200 look alike. A sun of 5 stays at 0.25, the scale
    // that every sun here starts from.
    for (Case c : {Case{5, 0.25}, Case{25, 1.0}, Case{50, 1.5}, Case{200, 1.5}}) {
        game::BattleSun* sun = battle->CreateSun(c.worth, {500, 300});
        ASSERT_TRUE(sun) << log;
        EXPECT_DOUBLE_EQ(sun->scale.x, 0.25);
        Seconds(0.3);
        EXPECT_NEAR(sun->scale.x, c.size, 1e-9) << c.worth;
    }
}

TEST_F(SunTest, ASunGoesBackToThePoolOnce) {
    // The die-down comes while the sun flies to the counter: it is collected, not lost.
    game::BattleSun* sun = battle->CreateSun(25, {500, 300});
    sun->DieDownTime(0.3);
    Seconds(0.1);
    sun->ButtonPressed();
    Seconds(0.3);
    // At 0.4 s the die-down time of 0.3 s has passed, but the press at 0.1 s came first and wins.
    EXPECT_FALSE(sun->die);
    Seconds(0.6);
    EXPECT_EQ(control->sunNum, 25);
    EXPECT_NE(sun->GetParent(), sky);

    // A dying sun ignores a press.
    game::BattleSun* dying = battle->CreateSun(25, {500, 300});
    EXPECT_EQ(dying, sun);  // taken again from the pool
    dying->DieDown();
    dying->ButtonPressed();
    EXPECT_FALSE(dying->isCollect);
    Seconds(0.5);
    EXPECT_EQ(control->sunNum, 25);

    // The one sun sits in its pool once.
    auto* pools = tree->GetServiceAs<game::ObjectManager>("ObjectManager");
    auto pool = pools->GetPool("Prefab/Battle/BattleSun/BattleSun");
    ASSERT_TRUE(pool);
    // A node stacked twice could be handed out as two suns at once, so both of its lives together
    // must leave a single entry.
    EXPECT_EQ(pool->stack.size(), 1u);
}

TEST_F(SunTest, AReusedSunIgnoresTheOldShowTimer) {
    game::BattleSun* sun = battle->CreateSun(25, {500, 300}, 1.0);
    eng::Weak<game::BattleSun> weak(sun);
    sun->Over();
    Frames(1);
    game::BattleSun* again = battle->CreateSun(25, {500, 300}, 2.0);
    ASSERT_EQ(again, weak.Get());  // the same node, taken again
    // The first life's timer would have shown the sun at 1.0 s; it has to stay hidden until its
    // own 2.0 s are over.
    Seconds(1.2);
    EXPECT_FALSE(again->IsVisible());
    Seconds(1.0);
    EXPECT_TRUE(again->IsVisible());
}

}  // namespace
}  // namespace gametest
