/*
 * Runs the Global service inside a real scene tree, next to the battle, broadcast and tutorial
 * services whose state a screen change has to reset. A test moves between three packaged screens
 * through ChangeTo, then reads the tree's current path and global->preScene to see where "back"
 * would lead. The remaining tests cover the F5 shortcut, the MP3 and JSON loaders, and the
 * defaults. Scene changes are checked only after a tree step, while the service clean-up is
 * checked before one.
 */
#include "game/Core/Global.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "tests/game/support/TestSound.h"

#include "engine/core/ClassDB.h"
#include "engine/input/Input.h"
#include "engine/scene/Node2D.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/BroadCastManager.h"
#include "game/Core/DefaultInputMap.h"
#include "game/Core/GameInputController.h"
#include "game/Core/ObjectManager.h"
#include "game/Core/TutorialManager.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {
namespace {

constexpr const char* kMenu = "Scene/MainMenu/MainMenu";
constexpr const char* kChooser = "Scene/LevelChoose/LevelChooseScene";
constexpr const char* kBattle = "Scene/MainBattle/MainBattle";

class GlobalTest : public GameTestEnv {
protected:
    void SetUp() override {
        GameTestEnv::SetUp();
        // Comes after the base SetUp, which remembers the old root so that TearDown can put it
        // back. It also empties the record cache, so the scene paths above resolve against this
        // root.
        UseDataRoot(fs::path(LD_TEST_DATA) / "game" / "SceneRoot");
        tree = std::make_unique<eng::SceneTree>();
        global = tree->AddService(std::make_unique<game::Global>());
        battle = tree->AddService(std::make_unique<game::BattleManager>());
        board = tree->AddService(std::make_unique<game::BroadCastManager>());
        tutorial = tree->AddService(std::make_unique<game::TutorialManager>());
        ASSERT_TRUE(tree->ChangeSceneToFile(kMenu));
        tree->Step(0.01);
    }
    // Changes screen the way the game does, through Global, so clean-up and preScene bookkeeping
    // take part. The step completes the change before a test reads the current path.
    void ChangeTo(const char* path) {
        global->SceneChange(eng::ResourceLoader::LoadScene(path));
        tree->Step(0.01);
    }
    // Gives an empty string while there is no previous screen, so a comparison with a path fails
    // instead of dereferencing null.
    std::string PreScenePath() const { return global->preScene ? global->preScene->GetPath() : ""; }

    std::unique_ptr<eng::SceneTree> tree;
    // The tree owns the services; these pointers are only valid while it lives.
    game::Global* global = nullptr;
    game::BattleManager* battle = nullptr;
    game::BroadCastManager* board = nullptr;
    game::TutorialManager* tutorial = nullptr;
};

// preScene trails the current screen by one: menu to chooser gives the menu, chooser to battle
// gives the chooser. A reload must not count as a change, or "back" would lead to the battle
// itself.
TEST_F(GlobalTest, PreSceneIsTheScreenLeftLastAndSurvivesAReload) {
    EXPECT_EQ(global->preScene, nullptr);
    ChangeTo(kChooser);
    EXPECT_EQ(PreScenePath(), kMenu);
    ChangeTo(kBattle);
    EXPECT_EQ(PreScenePath(), kChooser);
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);

    // The path is the same before and after a reload, so only the expiry of this weak reference
    // shows that the screen was really rebuilt.
    eng::Weak<eng::Node> before(tree->GetCurrentScene());
    global->SceneReload();
    tree->Step(0.01);
    EXPECT_FALSE(before);  // a new instance of the same screen
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);
    EXPECT_EQ(PreScenePath(), kChooser);

    // "Back" goes where it led before the retry.
    global->SceneChange(global->preScene);
    tree->Step(0.01);
    EXPECT_EQ(tree->GetCurrentScenePath(), kChooser);
    // Going back is itself an ordinary change, so the battle just left becomes the new preScene.
    EXPECT_EQ(PreScenePath(), kBattle);
}

TEST_F(GlobalTest, ChangingToNoSceneDoesNothing) {
    ChangeTo(kChooser);
    // The pause is a witness: a real change lifts it, so a tree still paused shows that the null
    // scene was turned away before any clean-up.
    tree->SetPaused(true);
    global->SceneChange(nullptr);
    tree->Step(0.01);
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_EQ(PreScenePath(), kMenu);
    EXPECT_EQ(tree->GetCurrentScenePath(), kChooser);
}

// The battle left in every state a screen can leak: the next screen starts clean.
TEST_F(GlobalTest, LeavingAScreenCleansUp) {
    auto* pools = tree->AddService(std::make_unique<game::ObjectManager>());
    auto audioService = std::make_unique<game::AudioManager>();
    audioService->audioVolumDictionary->Set("Music", eng::Value(1.0));
    audioService->audioVolumDictionary->Set("Sfx", eng::Value(1.0));
    auto* audio = tree->AddService(std::move(audioService));
    auto pooled = eng::ResourceLoader::LoadScene("Prefab/Pooled");
    ASSERT_TRUE(pooled);
    // The capacity of 5 has to outlast the clean-up, which empties the pool but does not remove
    // it.
    pools->PoolCreate(pooled, 5);
    auto song = gametest::ToneStream(100.0, true);

    // The change must run first: it goes from the menu to the chooser, and the second round then
    // reloads the chooser. That is why both rounds can expect kChooser as the final path.
    for (bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "reload" : "change");
        // This one sits under the screen and would go with it in any case; the next one does not,
        // so it disappears only if the pools are cleared too.
        eng::Weak<eng::Node> onScreen(pools->PoolPop(pooled, tree->GetCurrentScene()));
        eng::Weak<eng::Node> effect(pools->PoolPop(pooled));  // taken without a parent
        eng::Weak<game::AudioPlayerMember> music(audio->AudioPlay(song, "Music", 0.0, false));
        eng::Weak<game::AudioPlayerMember> plain(audio->AudioPlay(song, "", 0.0, false));
        auto held = std::make_shared<game::BroadCastConfig>();
        held->broadCastString = "held";
        board->BroadCastAdd(held);
        // Without this step both messages would still be queued. With it one is on the banner and
        // the other is in the list, so both places are seen to be emptied.
        tree->Step(0.01);  // the held message goes up
        auto waiting = std::make_shared<game::BroadCastConfig>();
        waiting->broadCastString = "waiting";
        board->BroadCastAdd(waiting);
        tree->SetPaused(true);
        tree->SetTimeScale(1.5);
        // These services outlive the screen, so flags set here would carry over into the next one
        // unless the change resets them.
        battle->battleStart = true;
        tutorial->currentTutoroal = std::make_shared<game::TutorialConfig>();
        tutorial->currentStep = 2;
        tutorial->stepExe = true;
        ASSERT_TRUE(board->IsBannerVisible());
        // The music has to be playing now, or its absence after the change would prove nothing.
        ASSERT_TRUE(music && music->IsPlaying());

        if (reload) {
            global->SceneReload();
        } else {
            global->SceneChange(eng::ResourceLoader::LoadScene(kChooser));
        }
        // No frame has passed yet: this state is reset inside the SceneChange or SceneReload call
        // itself. Freed nodes and the new path are checked after the step below.
        EXPECT_FALSE(tree->IsPaused());
        EXPECT_EQ(tree->GetTimeScale(), 1.0);
        EXPECT_FALSE(battle->battleStart);
        EXPECT_EQ(tutorial->currentTutoroal, nullptr);
        EXPECT_EQ(tutorial->currentStep, 0);
        EXPECT_FALSE(tutorial->stepExe);
        EXPECT_FALSE(board->IsBannerVisible());
        EXPECT_EQ(board->GetLabelText(), "");
        EXPECT_TRUE(board->broadCastList.empty());

        tree->Step(0.01);
        EXPECT_EQ(tree->GetCurrentScenePath(), kChooser);
        EXPECT_FALSE(onScreen);
        EXPECT_FALSE(effect);
        auto pool = pools->GetPool("Prefab/Pooled");
        ASSERT_TRUE(pool);
        EXPECT_EQ(pool->maxNum, 5);
        EXPECT_TRUE(pool->stack.empty());
        EXPECT_FALSE(music);
        ASSERT_TRUE(plain);  // a sound of no volume category is not the screen's
        EXPECT_TRUE(plain->IsPlaying());
        // Nothing else ends this sound, so it is freed by hand before the next round starts its
        // own.
        plain->QueueFree();
    }
}

TEST_F(GlobalTest, RestartIsADebugShortcutToTheMainMenu) {
    eng::Input::Get().SetMap(game::DefaultInputMap());
    eng::Input::Get().Attach(*tree);
    ChangeTo(kChooser);
    ChangeTo(kBattle);
    // Press and release go in separate frames, so a second call is a fresh press and not a key
    // still held down.
    auto pressF5 = [&] {
        auto down = std::make_unique<eng::InputEventKey>();
        down->key = SDLK_F5;
        down->pressed = true;
        tree->PushInput(std::move(down));
        tree->Step(0.01);
        auto up = std::make_unique<eng::InputEventKey>();
        up->key = SDLK_F5;
        tree->PushInput(std::move(up));
        tree->Step(0.01);
    };
    // Shows that the shortcut also works in a paused tree, and later that it skipped the clean-up
    // that would have lifted the pause.
    tree->SetPaused(true);
    pressF5();
    // One more frame gives a wrongly requested change time to show before the path is checked.
    tree->Step(0.01);
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);

    global->debug = true;
    pressF5();
    EXPECT_EQ(tree->GetCurrentScenePath(), kMenu);
    // Straight there: no clean-up, and "back" still leads where it did.
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_EQ(PreScenePath(), kChooser);
}

TEST_F(GlobalTest, LoadMP3YieldsNoneForWhatCannotBePlayed) {
    std::string tone = std::string(LD_TEST_DATA) + "/audio/tone.mp3";
    auto looping = global->LoadMP3(tone);
    ASSERT_TRUE(looping);
    EXPECT_TRUE(looping->IsLoop());
    // Looping is the default; only an explicit false gives a stream that plays once.
    auto once = global->LoadMP3(tone, false);
    ASSERT_TRUE(once);
    EXPECT_FALSE(once->IsLoop());
    WriteFile(userDir / "Music" / "noise.mp3", "this is no sound at all");
    std::string log;
    // Captures what the two failing loads log. The capture points at a local string, so it has to
    // end before the test returns.
    eng::SetLogCapture(&log);
    EXPECT_EQ(global->LoadMP3((userDir / "Music" / "noise.mp3").string()), nullptr);
    EXPECT_EQ(global->LoadMP3((userDir / "Music" / "missing.mp3").string()), nullptr);
    eng::SetLogCapture(nullptr);
}

TEST_F(GlobalTest, LoadJsonYieldsNoneForBrokenFiles) {
    eng::Value table = global->LoadJson("Json/LevelTable.json");
    ASSERT_TRUE(table.IsDict());
    EXPECT_EQ(table["LevelUpSun"].At(1), eng::Value(75));
    // A file that does not parse and a file that does not exist give the same null value, so
    // callers need just one check.
    EXPECT_TRUE(global->LoadJson("Json/Broken.json").IsNull());
    EXPECT_TRUE(global->LoadJson("Json/Missing.json").IsNull());
}

TEST_F(GlobalTest, DefaultsAndTheJoypadNotice) {
    EXPECT_EQ(global->playerNum, 1);
    EXPECT_EQ(global->playerKey.size(), 3u);
    EXPECT_EQ(global->playerKey[2], (std::vector<std::string>{"P3Up", "P3Down", "P3Left", "P3Right"}));
    EXPECT_FALSE(global->gamePath.empty());
    // SetUp never adds this controller; Global brings it along as a child of that name.
    auto* input = global->GetNodeAs<game::GameInputController>("GameInputController");
    ASSERT_TRUE(input);
    EXPECT_FALSE(input->joyUse);
    EXPECT_EQ(input->mousePos, eng::Vec2(525, 300));
    auto notice = std::make_unique<eng::InputEventJoypadConnection>();
    // The notice alone switches joyUse on, even when it reports a joypad as not connected.
    notice->connected = false;
    tree->PushInput(std::move(notice));
    tree->Step(0.01);
    EXPECT_TRUE(input->joyUse);
}

}  // namespace
}  // namespace gametest
