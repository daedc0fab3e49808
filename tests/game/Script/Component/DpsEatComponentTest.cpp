/*
 * Places a walker with its mouth already over a plant and follows the bite from choosing the prey
 * to swallowing it. Some tests let frames run, so that the walker's chart, its mouth and the
 * prey's hit points work together. Others freeze the walker with Stop and call the mouth's methods
 * by hand, which keeps the walker's own biting out of the result. Prey has to be entered in its
 * cell as well as have a hit area, or the mouth finds nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/Script/Component/ComponentFieldFixture.h"

namespace gametest {
namespace {

class EatTest : public ComponentField {
protected:
    // The walker's mouth (20 px ahead of it) reaches the plant at once.
    static constexpr double kPlantX = 400.0;
    // The walker stands 30 px from the plant. Contact begins at 48 px, the sum checked in
    // ComponentBattleTest, so no walking is needed first.
    static constexpr double kWalkerX = 430.0;
};

TEST_F(EatTest, BitesInTheOwnersAnimationTimeWithABiteSoundEveryThreeQuartersOfASecond) {
    game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    w->animeScaleInit = 0.5;
    game::DpsEatComponent* mouth = w->Mouth();
    Frames(1);
    ASSERT_EQ(mouth->eatCharacter.Get(), prey);
    EXPECT_EQ(prey->currentEatCharacter.Get(), w);
    EXPECT_EQ(w->Chart()->GetCurrentState(), "Eat");
    // The first frame only takes the prey; the damage starts with the frames counted below.
    EXPECT_DOUBLE_EQ(prey->instance->hp, 300.0);

    std::vector<int> bites;
    for (int i = 0; i < 120; ++i) {
        double before = mouth->timer;
        Frames(1);
        // The timer runs down between bite sounds, so a rise means it was just reset by one.
        if (mouth->timer > before) bites.push_back(i);
    }
    // Two seconds at half animation speed make one second of eating, so 100 of the 300 hit points
    // go. The sounds below still come every 45 frames, unscaled by the animation.
    EXPECT_NEAR(prey->instance->hp, 200.0, 1e-6);
    ASSERT_EQ(bites.size(), 3u);
    EXPECT_EQ(bites[0], 0);
    EXPECT_NEAR(bites[1], 45, 1);
    EXPECT_NEAR(bites[2], 90, 2);
}

TEST_F(EatTest, AFrozenMouthEatsNothing) {
    game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    w->Stop(10.0);
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(prey->instance->hp, 300.0);
    EXPECT_EQ(w->Mouth()->eatCharacter.Get(), nullptr);
}

TEST_F(EatTest, OnlyABiteBeyondTheLastHitPointSwallows) {
    struct Case {
        double bite;
        int eatOver;
    };
    // The prey has 300 hit points. A bite of exactly 300 kills it without raising EatOver and the
    // mouth keeps its target; 300.5 overshoots, so EatOver fires and the target is dropped at
    // once.
    for (Case c : {Case{300.0, 0}, Case{300.5, 1}}) {
        SCOPED_TRACE(c.bite);
        Fresh();
        game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
        TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
        w->Stop(10.0);  // the test bites by hand
        Frames(1);
        game::DpsEatComponent* mouth = w->Mouth();
        int over = 0;
        mouth->EatOver.Connect(w, [&over] { ++over; });
        mouth->eatCharacter = prey;
        mouth->Eat(c.bite);
        EXPECT_TRUE(prey->instance->die);
        EXPECT_EQ(over, c.eatOver);
        EXPECT_EQ(mouth->eatCharacter.Get() == nullptr, c.eatOver == 1);
        Frames(1);
        EXPECT_EQ(mouth->eatCharacter.Get(), nullptr);  // gone with the freed prey
    }
}

TEST_F(EatTest, AWalkerEatsAPlantToDeathAndWalksOn) {
    game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
    eng::Weak<game::BattlePlant> gone = prey;
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    int over = 0;
    w->Mouth()->EatOver.Connect(w, [&over] { ++over; });
    Seconds(3.5);  // 300 hit points at 100 a second
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(w->Chart()->GetCurrentState(), "Walk");
    double x = w->position.x;
    Seconds(1.0);
    EXPECT_LT(w->position.x, x - 10.0);
}

TEST_F(EatTest, ACellWithNothingToEatFeedsNoOne) {
    game::BattlePlant* plant = Plant({kPlantX, Foot(1)}, {1, 1});
    Body(plant);  // not named its cell's first to be eaten
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    Seconds(1.0);
    EXPECT_EQ(w->Mouth()->EatCharacterGet(), nullptr);
    EXPECT_EQ(w->Mouth()->eatCharacter.Get(), nullptr);
    EXPECT_DOUBLE_EQ(plant->instance->hp, 300.0);
}

TEST_F(EatTest, InvincibleOtherLaneAndSameCampAreNotTaken) {
    game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    w->Stop(10.0);
    Frames(1);
    game::DpsEatComponent* mouth = w->Mouth();
    // The same arrangement is accepted first, so each refusal below comes from the one property
    // just changed. Each is put back before the next is tried.
    EXPECT_EQ(mouth->EatCharacterGet(), prey);
    prey->processMode = game::PROCESS::INVINCIBLE;
    EXPECT_EQ(mouth->EatCharacterGet(), nullptr);
    prey->processMode = game::PROCESS::DEFAULT;
    prey->gridPos.y = 2;
    EXPECT_EQ(mouth->EatCharacterGet(), nullptr);
    EXPECT_FALSE(mouth->CheckEat(w->MouthArea()));
    prey->gridPos.y = 1;
    prey->camp = game::CAMP::ZOMBIE;
    EXPECT_EQ(mouth->EatCharacterGet(), nullptr);
    EXPECT_FALSE(mouth->CheckEat(w->MouthArea()));
}

TEST_F(EatTest, ALadderedPlantFacingTheWalkersWayIsClimbedUnlessTheWalkerEatsLadders) {
    struct Case {
        const char* name;
        bool checkLadder;
        double firstFacing;  // 0: the cell names no first prey
        bool eats;
    };
    // With firstFacing 1 the ladder is climbed and CheckEat refuses, unless checkLadder is set.
    // Facing -1 makes the plant edible again, and so does a cell that names no first prey.
    const Case cases[] = {
        {"same facing", false, 1.0, false},
        {"facing the walker", false, -1.0, true},
        {"eats ladders", true, 1.0, true},
        {"no first prey", false, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        game::BattlePlant* plant = Plant({kPlantX, Foot(1)}, {1, 1});
        Body(plant);
        plant->bodyType = game::BattlePlant::BODYTYPE::BULWICK;
        plant->ladder = true;
        NameEatFirst(plant);
        if (c.firstFacing != 0.0) {
            plant->scale.x = c.firstFacing;
        } else {
            // An invincible surround keeps the cell from naming a first prey; the ladder still stands.
            game::BattlePlant* guard = Plant({kPlantX, Foot(1)}, {1, 1});
            guard->processMode = game::BattleCharacter::PROCESS::INVINCIBLE;
            control->Cell(1, 1)->characterSurround = guard;
        }
        TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
        w->Stop(10.0);
        w->Mouth()->checkLadder = c.checkLadder;
        Frames(1);
        EXPECT_EQ(w->Mouth()->CheckEat(w->MouthArea()), c.eats);
    }
}

TEST_F(EatTest, ANearDeathZombieNeitherWantsToEatNorBites) {
    game::BattlePlant* prey = Prey({kPlantX, Foot(1)}, {1, 1});
    TestWalker* w = Walker({kWalkerX, Foot(1)}, 1);
    // Lets the walker take its prey and begin biting before it is marked near death, so there is a
    // running meal to stop.
    Frames(2);
    w->instance->nearDie = true;
    EXPECT_FALSE(w->Mouth()->CheckEat(w->MouthArea()));
    double hp = prey->instance->hp;
    // Setting alive by hand leaves nearDie as the condition that must hold back the bite when both
    // Process calls are made directly.
    w->Mouth()->alive = true;
    w->Process(kFrame);
    w->Mouth()->Process(kFrame);
    EXPECT_DOUBLE_EQ(prey->instance->hp, hp);
}

}  // namespace
}  // namespace gametest
