/*
 * Follows what the development lawn does for a profile's progress, from a prepared save file to
 * the save file it writes back. Open writes the save first and then builds a tree, the services
 * and the lawn over it, so the profile in play is the one the test chose. The main test is one
 * chain: each step acts on the lawn's own objects, lets two frames pass, and then reads the
 * tutorial's step number and the banner's text. Later steps need the plant and the sun left by
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/gui/BaseButton.h"
#include "engine/resource/Json.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/TutorialManager.h"
#include "game/GameMain.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Scene/TestScene/LawnTest/LawnTest.h"
#include "game/Script/Character/BattleCharacter.h"
#include "game/Script/Component/Every/LevelComponent/LevelComponent.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

// What the development lawn does for progress: the award check when it is ready, then the
// planting tutorial, over the game's own data and a profile that has won Adventure1 at
// difficulty 2.
class LawnProgressTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        UseDataRoot(LD_GAME_DATA);
        previous_ = eng::SceneTree::Current();
    }
    void TearDown() override {
        // The tree is destroyed while it is still the current one, and the earlier tree becomes
        // current only after that. The base class comes last, since the tree was built over the
        // environment it set up.
        tree.reset();
        eng::SceneTree::SetCurrent(previous_);
        GameTestEnv::TearDown();
    }
    void Open(bool tutorialDone = false) {
        // A tree from an earlier call goes away before the save file is rewritten, so it can't
        // write over the new one. It also makes `lawn` and the manager pointers from that call
        // invalid.
        tree.reset();
        // The profile has no "Shovel" and no "Tutorial" entry, so when the tests find them in the
        // file later, the lawn has put them there.
        WriteFile(SaveFile(), eng::Json::parse(R"({"currentUser": "P", "userDictionary": {"P": {
            "Adventure1": {"Clear": 1, "Normal": false, "Difficult": true, "Nightmare": false}}}})")
                                  .dump());
        // The entry is added to the file before the services exist, so the lawn meets a tutorial
        // that is already finished.
        if (tutorialDone) {
            eng::Json save = eng::Json::parse(*ReadFile(SaveFile()));
            save["userDictionary"]["P"]["Tutorial"] = {{"TutorialPlant", true}};
            WriteFile(SaveFile(), save.dump());
        }
        eng::SetLogCapture(&log);
        tree = std::make_unique<eng::SceneTree>();
        // The tree is made current before the services and the scene are created in it.
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        ASSERT_TRUE(tree->ChangeSceneToFile("Scene/TestScene/LawnTest/LawnTest"));
        Frames(1);
        lawn = dynamic_cast<game::LawnTest*>(tree->GetCurrentScene());
        ASSERT_TRUE(lawn) << log;
        save = game::GameSaveManager::Find(tree.get());
        board = game::BroadCastManager::Find(tree.get());
        tutorials = game::TutorialManager::Find(tree.get());
    }
    // Steps are a sixtieth of a second, so Frames(60) is one second of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) tree->Step(1.0 / 60);
    }

    std::string log;
    std::unique_ptr<eng::SceneTree> tree;
    game::LawnTest* lawn = nullptr;
    game::GameSaveManager* save = nullptr;
    game::BroadCastManager* board = nullptr;
    game::TutorialManager* tutorials = nullptr;

private:
    eng::SceneTree* previous_ = nullptr;
};

TEST_F(LawnProgressTest, UnlocksTheRecyclingShovelAndRunsThePlantingTutorialThrough) {
    Open();
    // The award is already there after the single frame that Open runs. Memory and file are both
    // checked, because the award has to be written at once.
    EXPECT_EQ(save->GetSaveShovel()->Find("ShovelRecycle")->AsBool(), true);
    auto written = eng::Json::parse(*ReadFile(SaveFile()));
    EXPECT_EQ(written["userDictionary"]["P"]["Shovel"]["ShovelRecycle"], true);
    // The banner announces the shovel first; the tutorial's held message follows it.
    Frames(1);
    EXPECT_NE(board->GetLabelText().find("recycling shovel"), std::string::npos) << board->GetLabelText();
    ASSERT_TRUE(tutorials->currentTutoroal);
    EXPECT_EQ(tutorials->currentTutoroal->saveKey, "TutorialPlant");
    // Waits at most 6 seconds (6 * 60 frames) for the shovel's message to give way to the
    // tutorial's. The check after the loop tells whether the text came or the time ran out.
    for (int i = 0; i < 6 * 60 && board->GetLabelText().find("Pea Shooter packet") == std::string::npos; ++i)
        Frames(1);
    EXPECT_NE(board->GetLabelText().find("Pea Shooter packet"), std::string::npos) << board->GetLabelText();

    // Picking the pea's card meets the first step.
    game::BattleSeedBank* bank = lawn->seedBank.Get();
    ASSERT_TRUE(bank);
    game::BattlePacket* pea = bank->GetPackets()[0];
    ASSERT_EQ(pea->config->packetName, "PeaShooterSingle");
    // Half a second without input must not move the tutorial on; only the player's action does.
    Frames(30);
    EXPECT_EQ(tutorials->currentStep, 0);
    pea->PacketPressed();
    Frames(2);
    EXPECT_EQ(tutorials->currentStep, 1);
    EXPECT_NE(board->GetLabelText().find("plant it"), std::string::npos) << board->GetLabelText();

    // Planting it meets the next.
    game::PlantControl* plants = lawn->plantControl.Get();
    ASSERT_TRUE(plants);
    // The pressed card has reached the plant control too, which the planting below depends on.
    ASSERT_EQ(plants->choosePacket.Get(), pea);
    plants->PacketUse({2, 1}, pea);
    Frames(2);
    EXPECT_EQ(tutorials->currentStep, 2);
    EXPECT_NE(board->GetLabelText().find("level table"), std::string::npos) << board->GetLabelText();

    // Opening its level table, then raising it to level 2, meet the last two held steps.
    game::BattleCharacter* planted = plants->GetCell(2, 1)->GetCharacter();
    ASSERT_TRUE(planted);
    auto* levels = dynamic_cast<game::LevelComponent*>(planted->levelComponent.Get());
    ASSERT_TRUE(levels);
    // The button's state is set without its signal, so the call below is what opens the table.
    dynamic_cast<eng::BaseButton*>(levels->GetNodeOrNull("%Button"))->SetPressedNoSignal(true);
    levels->OpenLevelTable();
    Frames(2);
    EXPECT_EQ(tutorials->currentStep, 3);
    EXPECT_NE(board->GetLabelText().find("level 2"), std::string::npos) << board->GetLabelText();
    // The lawn's start sun pays for the pea and its first level; no sun falls meanwhile.
    levels->LevelUpButtonPressed();
    // Levels start at 1, so one press is enough for the step that asks for level 2.
    EXPECT_EQ(levels->currentLevel, 2);
    // The lawn starts with 200 sun: the pea takes 100 and the level 75, which leaves 25.
    EXPECT_EQ(game::BattleManager::Find(tree.get())->GetSun(), 25);
    Frames(2);
    EXPECT_EQ(tutorials->currentStep, 4);
    EXPECT_NE(board->GetLabelText().find("Well done"), std::string::npos) << board->GetLabelText();

    // The closing message is timed: the tutorial ends, recorded, once it has run out.
    Frames(60);
    // A second later the closing message still holds the tutorial open; four more seconds are
    // enough for it to end and be recorded.
    EXPECT_TRUE(tutorials->currentTutoroal);
    Frames(4 * 60);
    EXPECT_FALSE(tutorials->currentTutoroal);
    EXPECT_EQ(eng::Json::parse(*ReadFile(SaveFile()))["userDictionary"]["P"]["Tutorial"]["TutorialPlant"],
              true);
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

TEST_F(LawnProgressTest, AFinishedTutorialDoesNotRunAgain) {
    Open(true);
    EXPECT_FALSE(tutorials->currentTutoroal);
}

}  // namespace
}  // namespace gametest
