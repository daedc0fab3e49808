/*
 * Opens the main menu in a running game and checks its music, animations, buttons and dialogs.
 * OpenMenu loads the scene and keeps a pointer to it; WaitForEnter then steps past the entrance
 * animation, during which most buttons do nothing. Whether a profile exists matters as well: tests
 * that call Profile first get a named sign and working buttons, while the others meet the new-user
 * dialog or level buttons that do not act.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/gui/Label.h"
#include "engine/gui/LineEdit.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/DialogBoxUser.h"
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "game/Scene/MainMenu/MainMenu.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

// Adds lookups on the open menu to the screen fixture. All of them go through the menu pointer, so
// OpenMenu must have been called first.
class MainMenuTest : public ScreenFixture {
protected:
    // Goes through the game's own scene change and gives it two frames to take effect before the
    // new screen is cast. The log is printed if the scene is not a main menu.
    void OpenMenu() {
        global->SceneChange(eng::ResourceLoader::LoadScene(game::Global::kMainMenu));
        Frames(2);
        menu = dynamic_cast<game::MainMenu*>(Screen());
        ASSERT_TRUE(menu) << log;
    }
    // True while the entrance animation plays, the time in which the menu holds back its dialogs.
    bool Selecting() const {
        return menu->GetNodeAs<eng::AnimationPlayer>("%SelectAnimationPlayer")->IsPlaying();
    }
    // Steps at most 120 frames, so an animation that never ends cannot hang the test. The extra
    // frame lets the menu react to the end, for instance by opening the new-user dialog.
    void WaitForEnter() {
        for (int i = 0; i < 120 && Selecting(); ++i) Frame();
        Frame();
    }
    eng::Control* Button(const char* name) const {
        return menu->GetNodeAs<eng::Control>(std::string("%") + name);
    }
    /// How many of the seven buttons are disabled.
    int Disabled() const {
        // Each disabled button adds 1, so 7 means the whole menu is blocked and 0 that it is free.
        int n = 0;
        for (const char* name : game::MainMenu::kButtons) n += Button(name)->IsDisabled();
        return n;
    }
    // Finds an open dialog of one type among the menu's direct children. A closed dialog may still
    // be in the tree until the end of the frame, so those queued for deletion are passed over.
    template <typename T>
    T* Dialog() const {
        for (auto& c : menu->Children())
            if (auto* d = dynamic_cast<T*>(c.get()); d && !d->IsQueuedForDeletion()) return d;
        return nullptr;
    }
    /// The dialog open over the menu, of either kind.
    eng::Control* AnyDialog() const {
        if (auto* d = Dialog<game::DialogBox>()) return d;
        return Dialog<game::MenuDialogBase>();
    }
    std::string Sign() const { return menu->GetNodeAs<eng::Label>("%WoodNameLabel")->GetText(); }

    // Set by OpenMenu and not used by the tests once they have moved on to another scene.
    game::MainMenu* menu = nullptr;
};

// Checks the menu at rest, then waits for a cloud change and finally leaves the scene to see the
// music end.
TEST_F(MainMenuTest, TheGameStartsHereWithLastingMusicStillHandAndRandomClouds) {
    EXPECT_STREQ(game::DefaultStartScene(), game::Global::kMainMenu);
    Profile();
    OpenMenu();
    // Loading the same stream again gives the shared resource, so players can be matched by
    // comparing pointers.
    auto music = eng::AudioStream::Load(game::MainMenu::kMusic, true);
    ASSERT_EQ(Playing(music), 1);
    for (auto& c : audio->Children())
        if (auto* m = dynamic_cast<game::AudioPlayerMember*>(c.get()); m && m->GetStream() == music) {
            // Music is not a one-shot sound, and it must keep playing while a dialog pauses the
            // tree.
            EXPECT_FALSE(m->once);
            EXPECT_EQ(m->type, "Music");
            EXPECT_EQ(m->GetProcessMode(), eng::ProcessMode::Always);
        }
    auto* hand = menu->GetNodeAs<eng::SkeletonSprite>("%ZombieHandSprite");
    // A time scale of 0 holds the hand still on its "default" animation.
    EXPECT_EQ(hand->GetTimeScale(), 0.0);
    ASSERT_TRUE(hand->GetCurrent());
    EXPECT_EQ(hand->GetCurrent()->GetAnimation()->name, "default");
    auto* cloud = menu->GetNodeAs<eng::SkeletonSprite>("%CloudSprite");
    EXPECT_DOUBLE_EQ(cloud->GetTimeScale(), 0.1);
    EXPECT_DOUBLE_EQ(menu->GetNodeAs<eng::SkeletonSprite>("%GrassSprite")->GetTimeScale(), 0.1);
    ASSERT_TRUE(cloud->GetCurrent());
    const std::string first = cloud->GetCurrent()->GetAnimation()->name;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // name begins with "Cloud".
    EXPECT_EQ(first.rfind("Cloud", 0), 0u) << first;
    // Each cloud path that ends gives way to another.
    std::shared_ptr<eng::TrackEntry> entry = cloud->GetCurrent();
    // Waits up to 60 * 90 = 5400 frames. Holding the old entry keeps it alive, so a new one cannot
    // appear at the same address and be taken for it.
    for (int i = 0; i < 60 * 90 && cloud->GetCurrent() == entry; ++i) Frame();
    EXPECT_NE(cloud->GetCurrent(), entry);
    // Leaving stops the music.
    global->SceneChange(eng::ResourceLoader::LoadScene(kChooser));
    Frame();
    EXPECT_EQ(Playing(music), 0);
}

// No profile is made here, so the menu must ask for one, but only after its entrance has finished.
TEST_F(MainMenuTest, AFirstStartAsksForANameOnceEnterEnds) {
    OpenMenu();
    const std::string scenesSign = Sign();
    // Twenty frames in, the entrance is still playing and no dialog may have appeared.
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_TRUE(Selecting());
    EXPECT_FALSE(Dialog<game::DialogBoxNewUser>());
    WaitForEnter();
    auto* dialog = Dialog<game::DialogBoxNewUser>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(tree->IsPaused());
    EXPECT_EQ(Disabled(), 7);
    EXPECT_EQ(Sign(), scenesSign);
    // Only the profile's own ready button is offered.
    EXPECT_FALSE(dialog->GetNodeAs<eng::CanvasItem>("CancelButton")->IsVisible());
    // The click gives the line edit focus, without which the typed text would not reach it.
    Click(dialog->GetNodeAs<eng::Control>("NameLineEdit"));
    Type("Ann");
    Click(dialog->GetNodeAs<eng::Control>("ReadyButtonNewUser"));
    Frame();
    EXPECT_FALSE(Dialog<game::DialogBoxNewUser>());
    EXPECT_FALSE(tree->IsPaused());
    EXPECT_EQ(Disabled(), 0);
    // The sign shows the name followed by an exclamation mark.
    EXPECT_EQ(Sign(), "Ann!");
    EXPECT_EQ(save->GetUser(), "Ann");
}

// Calls the handlers directly, so it is they that must refuse, not the disabled state of the
// buttons, which stays off throughout.
TEST_F(MainMenuTest, WhileEnterPlaysOnlyTheLevelButtonsAct) {
    Profile();
    OpenMenu();
    ASSERT_TRUE(Selecting());
    menu->OptionButtonPressed();
    menu->ExitButtonPressed();
    menu->WoodFileButtonPressed();
    Frame();
    EXPECT_FALSE(tree->IsPaused());
    EXPECT_EQ(Disabled(), 0);
    // A refused press makes no click sound either.
    EXPECT_EQ(Playing(click), 0);
    EXPECT_FALSE(AnyDialog());
    // Makes sure the entrance has not ended meanwhile; otherwise the level button would be tested
    // in the wrong state.
    ASSERT_TRUE(Selecting());
    menu->FireButtonPressed();
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::MainMenu::kLevelChooseScene);
}

TEST_F(MainMenuTest, EachDialogDisablesTheButtonsAndPausesUntilItCloses) {
    Profile();
    OpenMenu();
    WaitForEnter();
    EXPECT_EQ(Sign(), "Tester!");
    // Pairs each menu button with the button that closes the dialog it opens.
    const struct {
        const char* button;
        const char* close;
    } cases[] = {
        {"OptionTextureButton", "BackButton"},
        {"QuitTextureButton", "FalseButton"},
        {"WoodFileButton", "CancelButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click(Button(c.button));
        auto* dialog = AnyDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetPosition(), game::kDialogViewPosition);
        EXPECT_TRUE(tree->IsPaused());
        EXPECT_EQ(Disabled(), 7);
        // The click plays over the paused game.
        ASSERT_EQ(Playing(click), 1);
        for (auto& child : audio->Children())
            if (auto* m = dynamic_cast<game::AudioPlayerMember*>(child.get()); m && m->GetStream() == click) {
                EXPECT_EQ(m->GetProcessMode(), eng::ProcessMode::Always);
            }
        // The menu beneath is not worked meanwhile.
        Click(Button("FireNormalButton"));
        EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
        Click(dialog->GetNodeAs<eng::Control>(c.close));
        Frames(2);
        EXPECT_FALSE(AnyDialog());
        EXPECT_FALSE(tree->IsPaused());
        EXPECT_EQ(Disabled(), 0);
        // Lets the click sounds die away, for at most 30 frames, so that the next round counts
        // only its own.
        for (int i = 0; i < 30 && Playing(click); ++i) Frame();
    }
    EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
}

// The profile is looked up at the moment of the press: the same open menu ignores both level
// buttons at first and obeys once a profile exists.
TEST_F(MainMenuTest, TheLevelButtonsWaitForAProfile) {
    OpenMenu();
    menu->FireButtonPressed();
    menu->AdventureModeButtonPressed();
    Frames(2);
    EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
    Profile();
    menu->FireButtonPressed();
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::MainMenu::kLevelChooseScene);
}

}  // namespace
}  // namespace gametest
