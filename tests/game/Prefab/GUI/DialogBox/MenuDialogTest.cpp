/*
 * Works the options, battle-menu, fail and exit dialogs with simulated mouse and key input, then
 * checks what they leave behind in the audio service, the window, the scene tree and the global
 * service. The base fixture builds a new tree with its services for each test and opens dialogs
 * over a paused screen, so the expectations hold for a stopped game. Input helpers step a frame
 * per event, which is why results can be read right after them. The window is shared between
 * tests, so its two settings are put back before and after each one.
 */
#include <gtest/gtest.h>

#include "tests/game/support/TestSound.h"

#include "engine/gui/BaseButton.h"
#include "engine/gui/HSlider.h"
#include "engine/render/Window.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace gametest {
namespace {

constexpr const char* kOptions = "Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu";
constexpr const char* kBattleMenu = "Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle";
constexpr const char* kFail = "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail";
constexpr const char* kExit = "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame";

class MenuDialogTest : public DialogFixture {
protected:
    // The base SetUp runs first, and each test then starts windowed with the aspect kept. The
    // tests that toggle these settings count on that start: one press must turn full screen on,
    // and one must turn the aspect off.
    void SetUp() override {
        DialogFixture::SetUp();
        eng::Window::Get().SetFullscreen(false);
        eng::Window::Get().SetKeepAspect(true);
    }
    void TearDown() override {
        // The window outlives the test.
        eng::Window::Get().SetFullscreen(false);
        eng::Window::Get().SetKeepAspect(true);
        DialogFixture::TearDown();
    }
    static eng::HSlider* Slider(eng::Node* d, const char* name) { return d->GetNodeAs<eng::HSlider>(name); }
    static eng::BaseButton* Box(eng::Node* d, const char* name) {
        return d->GetNodeAs<eng::BaseButton>(name);
    }
    // Turns a slider value into a view point. The value range spans the width less 8 at each end:
    // on a slider 116 wide, 0 lies at x = 8, 0.4 at 8 + 100 * 0.4 = 48 and 1 at 108. The point
    // sits at half the height and then goes through the global transform, because input events
    // carry view coordinates.
    static eng::Vec2 PointFor(const eng::HSlider& s, double value) {
        return s.GetGlobalTransform().Xform({8 + (s.GetSize().x - 16) * value, s.GetSize().y / 2});
    }
    /// Grabs the slider at one value, drags it to another and lets go.
    void Drag(eng::HSlider* s, double from, double to) {
        Move(PointFor(*s, from));
        MouseButton(PointFor(*s, from), true);
        // Playing counts the click sounds still alive, so Drag needs silence before it: a click
        // left over from an earlier press would make this 2.
        EXPECT_EQ(Playing(click), 1) << "grabbing clicks";
        Move(PointFor(*s, to));
        MouseButton(PointFor(*s, to), false);
    }
};

TEST_F(MenuDialogTest, OpeningPlaysItsSoundOverThePauseAndShowsTheSettings) {
    // The volumes and window settings are changed before the dialogs open, and away from the
    // values SetUp leaves, so the controls must take them from the services.
    audio->VolumSet("Music", 0.3);
    audio->VolumSet("Sfx", 0.6);
    eng::Window::Get().SetFullscreen(true);
    eng::Window::Get().SetKeepAspect(false);
    for (const char* scene : {kOptions, kBattleMenu}) {
        SCOPED_TRACE(scene);
        auto* d = Open<game::MenuDialogBase>(scene);
        ASSERT_TRUE(d);
        EXPECT_EQ(Playing(grave), 1);
        // The count above guarantees that this loop finds a player to check. Open has paused the
        // tree, so CanProcess tells whether that player runs in spite of the pause.
        for (auto& child : audio->Children()) {
            auto* m = dynamic_cast<game::AudioPlayerMember*>(child.get());
            if (m && m->GetStream() == grave) {
                EXPECT_TRUE(m->CanProcess()) << "heard over the paused game";
            }
        }
        EXPECT_NEAR(Slider(d, "MusicHSlider")->GetValue(), 0.3, 1e-9);
        EXPECT_NEAR(Slider(d, "SfxHSlider")->GetValue(), 0.6, 1e-9);
        EXPECT_TRUE(Box(d, "FullScreenCheckBox")->IsPressed());
        // This box goes with the keep-aspect setting, which was turned off above, whatever its
        // node name suggests.
        EXPECT_FALSE(Box(d, "3DAccelerationCheckBox")->IsPressed());
        d->Close();
        // Thirty frames are half a second of game time. The opening sound of the first dialog must
        // be over by then, or the second pass would count two.
        Frames(30);
    }
}

TEST_F(MenuDialogTest, LettingGoOfAMovedSliderSetsTheVolumeOfThePlayingMusicAtOnce) {
    // Battle music pauses with the game, so its own per-frame volume update does not run.
    game::AudioPlayerMember* music = audio->AudioPlay(ToneStream(5.0, true), "Music");
    Frame();
    auto* d = Open<game::MenuDialogBase>(kOptions);
    // The dialog is freed once it closes, so its end is observed through a weak reference; the raw
    // pointer must not be used after that.
    eng::Weak<game::MenuDialogBase> alive(d);
    int closed = 0;
    d->close.Connect(d, [&] { ++closed; });
    eng::HSlider* slider = Slider(d, "MusicHSlider");
    Drag(slider, 1.0, 0.4);
    // At least one, not exactly one, because the click from grabbing may still be sounding when
    // the release adds its own.
    EXPECT_GE(Playing(click), 1) << "letting go clicks";
    // The pointer position gives 0.4 only to within 0.011, so the checks after this one compare
    // with the stored volume instead of 0.4.
    EXPECT_NEAR(audio->VolumGet("Music"), 0.4, 0.011);
    // The player's own level must already match, although no unpaused frame has run since the
    // release.
    EXPECT_NEAR(music->GetVolumeDb(), game::AudioManager::VolumeToDb(audio->VolumGet("Music")), 1e-9);
    EXPECT_DOUBLE_EQ(audio->VolumGet("Sfx"), 1.0);

    Click(d->GetNodeAs<eng::Control>("BackButton"));
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(closed, 1);
    // A new dialog has to read the volume back from the audio service, since the one that set it
    // is gone.
    auto* again = Open<game::MenuDialogBase>(kOptions);
    EXPECT_NEAR(Slider(again, "MusicHSlider")->GetValue(), audio->VolumGet("Music"), 1e-9);
}

TEST_F(MenuDialogTest, ASliderLetGoWhereItWasGrabbedStoresNothing) {
    auto* d = Open<game::MenuDialogBase>(kOptions);
    // The stored volume equals the value at which the slider is grabbed and released below, so it
    // has to read 0.5 throughout.
    audio->VolumSet("Sfx", 0.5);
    eng::HSlider* slider = Slider(d, "SfxHSlider");
    // While held, the slider's value moves but the volume waits for the release.
    Move(PointFor(*slider, 0.5));
    MouseButton(PointFor(*slider, 0.5), true);
    // The Drag helper is not used here because the volume must be read while the button is still
    // down, with the pointer at 0.9.
    Move(PointFor(*slider, 0.9));
    EXPECT_DOUBLE_EQ(audio->VolumGet("Sfx"), 0.5);
    Move(PointFor(*slider, 0.5));
    MouseButton(PointFor(*slider, 0.5), false);
    EXPECT_DOUBLE_EQ(audio->VolumGet("Sfx"), 0.5);
}

TEST_F(MenuDialogTest, TheBoxesSetFullScreenAndTheAspectByClickAndByPressUI) {
    auto* d = Open<game::MenuDialogBase>(kOptions);
    eng::Window& window = eng::Window::Get();
    Click(Box(d, "FullScreenCheckBox"));
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(Playing(click), 1);
    // The key works on the control under the pointer, so PressUIOn moves there first. This second
    // press undoes the click: full screen goes from off to on and back to off.
    PressUIOn(Box(d, "FullScreenCheckBox"));
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_FALSE(Box(d, "FullScreenCheckBox")->IsPressed());

    PressUIOn(Box(d, "3DAccelerationCheckBox"));
    EXPECT_FALSE(window.IsKeepAspect());
    Click(Box(d, "3DAccelerationCheckBox"));
    EXPECT_TRUE(window.IsKeepAspect());
}

TEST_F(MenuDialogTest, TheBattleMenuAndTheFailDialogReloadOrLeaveWithTheFullCleanUp) {
    // Each row names a dialog, the button to press, the screen expected afterwards and the path
    // expected in preScene. A restart keeps the chooser as the previous screen, while leaving
    // makes the battle the previous one.
    const struct {
        const char* scene;
        const char* button;
        const char* screen;  // afterwards
        const char* previous;
    } cases[] = {
        {kBattleMenu, "RestartButton", kBattle, kChooser},
        {kFail, "RestartButton", kBattle, kChooser},
        {kFail, "BackButton", kChooser, kBattle},
        {kBattleMenu, "MainMenuButton", game::Global::kMainMenu, kBattle},
        {kFail, "BackButton", game::Global::kMainMenu, kBattle},  // a battle started on its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        // A row that left the battle makes the next one load it again; after a restart the battle
        // is already current and this is skipped.
        if (tree->GetCurrentScenePath() != kBattle) {
            global->SceneChange(eng::ResourceLoader::LoadScene(kBattle));
            Frame();
        }
        // True for the last row alone: the third also presses BackButton but ends at the chooser,
        // and the fourth ends at the main menu through another button. Both sides are compared as
        // std::string, so the text counts and not the pointers.
        const bool startedAlone =
            c.screen == std::string(game::Global::kMainMenu) && c.button == std::string("BackButton");
        // Set after the possible screen change above, so the row's own value stands. With no
        // previous screen, the fail dialog's BackButton has to fall back to the main menu.
        global->preScene = startedAlone ? nullptr : eng::ResourceLoader::LoadScene(kChooser);
        game::AudioPlayerMember* music = audio->AudioPlay(ToneStream(5.0, true), "Music");
        eng::Weak<game::AudioPlayerMember> musicAlive(music);
        // Together with the pause from Open and the music started above, this is the state the
        // button must clean up: time scale back to 1.0, the tree running and the music player
        // gone.
        tree->SetTimeScale(1.5);
        auto* d = Open<eng::Control>(c.scene, [](eng::Control&) {});
        ASSERT_TRUE(d);
        // A restart ends on the same path it began on, so the path cannot show that the battle was
        // rebuilt. The expired reference to the old screen does.
        eng::Weak<eng::Node> oldScreen(Screen());
        PressUIOn(d->GetNodeAs<eng::Control>(c.button));
        Frame();
        EXPECT_FALSE(oldScreen);
        EXPECT_EQ(tree->GetCurrentScenePath(), c.screen);
        ASSERT_TRUE(global->preScene);
        EXPECT_EQ(global->preScene->GetPath(), c.previous);
        EXPECT_FALSE(tree->IsPaused());
        EXPECT_DOUBLE_EQ(tree->GetTimeScale(), 1.0);
        EXPECT_FALSE(musicAlive);
    }
}

TEST_F(MenuDialogTest, TheExitDialogQuitsOrCloses) {
    auto* d = Open<game::DialogBoxExitGame>(kExit);
    eng::Weak<game::DialogBoxExitGame> alive(d);
    int closed = 0;
    d->close.Connect(d, [&] { ++closed; });
    Click(d->GetNodeAs<eng::Control>("FalseButton"));
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(closed, 1);
    // The refusal is tested first because nothing here takes a quit request back once it is made.
    EXPECT_FALSE(tree->IsQuitRequested());

    d = Open<game::DialogBoxExitGame>(kExit);
    Click(d->GetNodeAs<eng::Control>("TrueButton"));
    EXPECT_TRUE(tree->IsQuitRequested());
}

}  // namespace
}  // namespace gametest
