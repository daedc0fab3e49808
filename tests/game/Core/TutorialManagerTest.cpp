/*
 * Plays small tutorials through TutorialManager and watches the step index, the stepExe flag, the
 * message board and the save record. Start writes a save file and then builds a fresh tree with
 * the services; Step and Tutorial assemble the data, and Frames advances time. A step is met once
 * its conditions hold, and the runner then waits for that step's own timed message before it moves
 * on. During such a wait stepExe is false while currentStep still names the step just met.
 */
#include "game/Core/TutorialManager.h"

#include <gtest/gtest.h>

#include "engine/core/ClassDB.h"
#include "engine/resource/Json.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {

/// A condition the test switches by hand.
class TestSwitchCondition : public game::TutorialConditionConfig {
    ENG_CLASS(TestSwitchCondition, game::TutorialConditionConfig)
public:
    bool holds = false;
    // Counts how often the runner asks, which shows that only the current step's conditions are
    // polled.
    int polls = 0;
    bool Step() override {
        ++polls;
        return holds;
    }
};

}  // namespace gametest

ENG_REGISTER(gametest::TestSwitchCondition, "TestSwitchCondition") {
    ENG_PROP(holds);
}

namespace gametest {
namespace {

// One profile with "TutA" present but not finished, so the tutorial is due and its record can turn
// to true.
constexpr const char* kSave = R"({
  "currentUser": "P",
  "userDictionary": {"P": {"Tutorial": {"TutA": false}}}
})";

class TutorialManagerTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(fs::path(LD_TEST_DATA) / "game" / "AwardRoot");
    }
    void Start(const std::string& currentUser = "P") {
        eng::Json json = eng::Json::parse(kSave);
        json["currentUser"] = currentUser;
        // Written before the save service is created, so that the service finds this state. An
        // empty currentUser means that no profile is selected.
        WriteFile(SaveFile(), json.dump(2) + "\n");
        tree.reset();  // one tree at a time: the services find the current one
        tree = std::make_unique<eng::SceneTree>();
        tree->AddService(std::make_unique<game::Global>());
        save = tree->AddService(std::make_unique<game::GameSaveManager>());
        board = tree->AddService(std::make_unique<game::BroadCastManager>());
        runner = tree->AddService(std::make_unique<game::TutorialManager>());
        // The count is kept across calls of Start, so a test that starts several times resets it
        // itself.
        runner->tutorialFinish.Connect([this] { ++finished; });
    }
    /// Frames of a quarter of a second.
    void Frames(int n) {
        // A quarter is exact in binary, so four frames add up to exactly one second with no
        // rounding drift at a message's end.
        for (int i = 0; i < n; ++i) tree->Step(0.25);
    }

    /// A step showing `text` for `time` (none without text), met once `condition` holds (at once
    /// without one).
    static std::shared_ptr<game::TutorialStepConfig> Step(
        const char* text, double time, std::shared_ptr<TestSwitchCondition> condition = {}) {
        auto step = std::make_shared<game::TutorialStepConfig>();
        if (text) {
            step->broadCastConfig = std::make_shared<game::BroadCastConfig>();
            step->broadCastConfig->broadCastString = text;
            // A time of -1.0 makes a held message, which stays until another replaces it or the
            // board is cleared.
            step->broadCastConfig->broadCastTime = time;
        }
        if (condition) step->conditionList.push_back(condition);
        return step;
    }
    static std::shared_ptr<game::TutorialConfig> Tutorial(
        std::vector<std::shared_ptr<game::TutorialStepConfig>> steps) {
        auto tutorial = std::make_shared<game::TutorialConfig>();
        tutorial->saveKey = "TutA";
        tutorial->step = std::move(steps);
        return tutorial;
    }
    eng::Value Recorded() {
        const eng::Value* v = save->GetSaveTutorial()->Find("TutA");
        // A missing entry gives a null value, which keeps "no record" apart from a recorded false.
        return v ? *v : eng::Value();
    }
    bool SavedAsFinished() {
        auto text = ReadFile(SaveFile());
        // Reads the file and not the service, so it proves that the record reached the disk. A
        // missing file counts as not finished.
        return text && eng::Json::parse(*text)["userDictionary"]["P"]["Tutorial"]["TutA"] == true;
    }

    std::unique_ptr<eng::SceneTree> tree;
    game::GameSaveManager* save = nullptr;
    game::BroadCastManager* board = nullptr;
    game::TutorialManager* runner = nullptr;
    int finished = 0;
};

TEST_F(TutorialManagerTest, WithoutStepsItIsRecordedAtEntry) {
    Start();
    // No frame is stepped in this test: signal, record and save all happen inside TutorialEnter.
    runner->TutorialEnter(Tutorial({}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(runner->currentTutoroal);
    EXPECT_FALSE(runner->stepExe);
    EXPECT_EQ(Recorded(), eng::Value(true));
    EXPECT_TRUE(SavedAsFinished());
}

TEST_F(TutorialManagerTest, AStepWithoutConditionsIsMetOnTheNextFrame) {
    Start();
    // No text and no conditions, so there is nothing to wait for: the first frame moves from step
    // 0 to 1, the second one finishes.
    runner->TutorialEnter(Tutorial({Step(nullptr, -1.0), Step(nullptr, -1.0)}));
    EXPECT_TRUE(runner->stepExe);
    EXPECT_EQ(runner->currentStep, 0);
    Frames(1);
    EXPECT_EQ(runner->currentStep, 1);
    EXPECT_TRUE(runner->stepExe);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(SavedAsFinished());
}

TEST_F(TutorialManagerTest, AHeldMessageIsReplacedByTheNextStepsAndStaysAfterTheEnd) {
    Start();
    auto first = std::make_shared<TestSwitchCondition>();
    auto second = std::make_shared<TestSwitchCondition>();
    runner->TutorialEnter(Tutorial({Step("pick", -1.0, first), Step("plant", -1.0, second)}));
    // Two seconds pass, yet a held message does not run out and the unmet condition keeps the
    // runner on step 0.
    Frames(8);
    EXPECT_EQ(board->GetLabelText(), "pick");
    EXPECT_EQ(runner->currentStep, 0);
    EXPECT_GT(first->polls, 0);
    EXPECT_EQ(second->polls, 0);

    first->holds = true;
    Frames(1);  // met: the board lets go of "pick" and the next step queues "plant"
    EXPECT_EQ(runner->currentStep, 1);
    // The new text was only queued in the frame before; the board shows it one frame later.
    Frames(1);
    EXPECT_EQ(board->GetLabelText(), "plant");

    second->holds = true;
    Frames(4);
    EXPECT_EQ(finished, 1);
    // The last held message stays on the board until another replaces it.
    EXPECT_EQ(board->GetLabelText(), "plant");
    EXPECT_TRUE(board->IsBannerVisible());
}

TEST_F(TutorialManagerTest, AMetStepWaitsOnlyForItsOwnTimedMessage) {
    struct Row {
        const char* what;
        int framesBeforeMet;  // of a quarter second; the message lasts 1 s
        bool alreadyShown;    // the board already shows the same text, so ignores the step's
        int framesToNext;     // after the frame it is met in
    };
    // In the first row one frame meets the step and three more use up the 1 s message. In the
    // second, 8 frames are 2 s, so the message is long gone. In the third the board dropped the
    // step's message; waiting for the held one in its place would never end.
    const Row rows[] = {
        {"still showing", 0, false, 3},
        {"run out", 8, false, 0},
        {"ignored as a duplicate", 2, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        finished = 0;
        Start();
        if (row.alreadyShown) {
            auto same = std::make_shared<game::BroadCastConfig>();
            same->broadCastString = "timed";
            board->BroadCastAdd(same);  // held
            Frames(1);
        }
        auto condition = std::make_shared<TestSwitchCondition>();
        condition->holds = row.framesBeforeMet == 0;
        runner->TutorialEnter(Tutorial({Step("timed", 1.0, condition), Step(nullptr, -1.0)}));
        Frames(row.framesBeforeMet);
        condition->holds = true;
        Frames(1);
        // Step 0 must no longer be running after this frame: the runner is either waiting or
        // already on step 1.
        EXPECT_FALSE(runner->stepExe && runner->currentStep == 0);
        for (int i = 0; i < row.framesToNext; ++i) {
            EXPECT_EQ(runner->currentStep, 0) << i;
            EXPECT_FALSE(runner->stepExe);
            Frames(1);
        }
        EXPECT_EQ(runner->currentStep, 1);
        EXPECT_TRUE(runner->stepExe);
    }
}

TEST_F(TutorialManagerTest, ClearingDuringAWaitEndsItAndAnotherRunStartsAfresh) {
    Start();
    auto tutorial =
        Tutorial({Step("timed", 1.0), Step("next", -1.0, std::make_shared<TestSwitchCondition>())});
    runner->TutorialEnter(tutorial);
    // Half of the 1 s message is used up, so the old wait would end two frames from now.
    Frames(2);  // met, and waiting for "timed" to run out
    ASSERT_FALSE(runner->stepExe);
    runner->TutorialClear();
    EXPECT_FALSE(runner->currentTutoroal);
    EXPECT_EQ(board->GetLabelText(), "");
    EXPECT_EQ(Recorded(), eng::Value(false));

    runner->TutorialEnter(tutorial);
    EXPECT_EQ(runner->currentStep, 0);
    // These three frames take the old wait past its end, while the new message has a frame left. A
    // leftover wait would show as step 1 here.
    Frames(3);  // the new run's message shows; the old wait must not move it on
    EXPECT_EQ(runner->currentStep, 0);
    Frames(3);
    EXPECT_EQ(runner->currentStep, 1);
    EXPECT_EQ(board->GetLabelText(), "next");
    // The condition of the second step never holds, so the runner stays there and the tutorial
    // remains unrecorded.
    Frames(8);
    EXPECT_EQ(runner->currentStep, 1);
    EXPECT_EQ(Recorded(), eng::Value(false));
}

TEST_F(TutorialManagerTest, ClearingFreesTheWait) {
    Start();
    // Lets the services settle for a frame, so that the child count taken next is a steady
    // baseline.
    Frames(1);
    size_t before = tree->GetRoot()->GetChildCount();
    runner->TutorialEnter(Tutorial({Step("timed", 1.0)}));
    Frames(2);
    runner->TutorialClear();
    // Gives nodes queued for deletion a frame to go before they are counted.
    Frames(1);
    EXPECT_EQ(tree->GetRoot()->GetChildCount(), before);
    EXPECT_EQ(runner->GetChildCount(), 0u);
}

TEST_F(TutorialManagerTest, AFinishedTutorialIsSkippedOnRetry) {
    Start();
    auto tutorial = Tutorial({Step("once", -1.0)});
    runner->TutorialEnter(tutorial);
    Frames(2);
    ASSERT_EQ(finished, 1);
    // The held "once" would otherwise stay on the board; with it gone, an empty label shows that
    // the second entry sent no message.
    board->BraodCastClear();
    runner->TutorialEnter(tutorial);
    EXPECT_FALSE(runner->currentTutoroal);
    Frames(2);
    EXPECT_EQ(board->GetLabelText(), "");
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialManagerTest, WithoutAProfileItRunsButIsNotRecorded) {
    Start("");
    // Read after the services have started, so the comparison covers only what the run itself
    // might write.
    std::optional<std::string> before = ReadFile(SaveFile());
    runner->TutorialEnter(Tutorial({Step("hello", -1.0)}));
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

}  // namespace
}  // namespace gametest
