/*
 * Starts a one-round level with a tutorial attached and checks that the first round's countdown
 * waits for the tutorial to end, both when it has no steps and when a plant must be placed first.
 */
#include <gtest/gtest.h>

#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Tutorial/Condition/TutorialConditionPlantNumConfig.h"
#include "tests/game/Prefab/GUI/BattleControl/LevelControlFixture.h"

namespace gametest {
namespace {

// The opening enters the level's tutorial and starts the first round's wait only once it is over.
TEST_F(LevelControlField, TheOpeningRunsTheLevelsTutorialBeforeTheFirstRound) {
    struct Case {
        const char* what;
        bool withStep;  // a step met once a TestPlant stands on the field
    };
    for (const Case& c : {Case{"without steps: over at entry", false}, Case{"one step", true}}) {
        SCOPED_TRACE(c.what);
        auto level = std::make_shared<game::BattleConfig>();
        level->tutorial = std::make_shared<game::TutorialConfig>();
        if (c.withStep) {
            auto plant = std::make_shared<game::TutorialConditionPlantNumConfig>();
            plant->plantName = "TestPlant";
            auto step = std::make_shared<game::TutorialStepConfig>();
            step->conditionList.push_back(plant);
            level->tutorial->step.push_back(step);
        }
        battle->currentBattleConfig = level;
        ASSERT_TRUE(Start(Level({Big({Small(50, {})})})));
        Run(kOpening + 1.0);
        // With a step the tutorial is still current and the timer stopped; without one, the
        // tutorial is already gone and the timer runs.
        EXPECT_EQ(tutorial->currentTutoroal == level->tutorial, c.withStep);
        EXPECT_EQ(lc->nextRoundTimer->IsStopped(), c.withStep);
        if (c.withStep) {
            // 30 s outlasts the first round's wait, so a countdown begun too early would show.
            Run(30.0);
            EXPECT_FALSE(lc->firstRoundSpawn);
            Plant();
            Step();
            EXPECT_FALSE(tutorial->currentTutoroal);
        }
        // Counted from the step that ended the tutorial, this just covers a 24 s wait.
        Run(24.1);
        EXPECT_TRUE(lc->firstRoundSpawn);
        // QueueFree only takes effect later, so the final Step lets the old control go before the
        // next case starts.
        lc->QueueFree();
        ClearField();
        Step();
    }
}

}  // namespace
}  // namespace gametest
