/*
 * Checks the home screen: which shovel is in use, which evolutions show, how an item answers the
 * pointer, and where the back button leads. State the screen takes in as it opens is put into the
 * save first, then the screen is opened and its items are pressed through their "Button" nodes.
 * Results are read from three places, the nodes on screen, the save in memory and the save file,
 * so that they can't drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/CanvasGroup.h"
#include "engine/scene/Timer.h"
#include "game/Prefab/Home/HomeEvolution/HomeEvolution.h"
#include "game/Prefab/Home/HomeShovel/HomeShovel.h"
#include "game/Scene/Home/Home.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kHome = "Scene/Home/Home";

class HomeTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Profile();
    }
    // May be called several times in one test. Each call builds a new screen and replaces `home`,
    // so node pointers taken from the screen before must not be used afterwards.
    void OpenHome() {
        global->SceneChange(eng::ResourceLoader::LoadScene(kHome));
        Frames(2);
        home = dynamic_cast<game::Home*>(Screen());
        ASSERT_TRUE(home) << log;
    }
    game::HomeShovel* Shovel(const char* name) const { return home->GetNodeAs<game::HomeShovel>(name); }
    static double LabelAlpha(eng::Node* item) {
        return item->GetNodeAs<eng::CanvasItem>("Label")->modulate.a;
    }
    // Judges use by what the screen shows, not by the save, so that a test can compare it with
    // Current().
    static bool InUse(game::HomeShovel* s) {
        return s->GetNodeAs<eng::CanvasItem>("AwardLabel")->IsVisible();
    }
    std::string Current() const { return save->GetSaveShovel()->Find("Current")->AsString(); }
    void Press(eng::Node* item) { Click(item->GetNodeAs<eng::Control>("Button")); }

    game::Home* home = nullptr;
};

TEST_F(HomeTest, ShovelsSwitchWhenUnlockedAndEveryPressWritesTheSave) {
    OpenHome();
    game::HomeShovel* normal = Shovel("ShovelDefault");
    game::HomeShovel* recycle = Shovel("ShovelRecycle");
    EXPECT_TRUE(InUse(normal));
    EXPECT_FALSE(InUse(recycle));
    // The rows run in order on one open screen, so each starts from the shovel the row before left
    // in use. Row 2 puts the recycling shovel in use, row 3 can't take it away because the default
    // is not unlocked, and row 4 presses the one in use and ends on the default.
    const struct {
        const char* press;
        bool unlockRecycle;
        const char* current;
    } cases[] = {
        {"ShovelRecycle", false, "ShovelDefault"},  // locked: only its label
        {"ShovelRecycle", true, "ShovelRecycle"},
        {"ShovelDefault", true,
         "ShovelRecycle"},  // a new profile has no shovel unlocked, the default neither
        {"ShovelRecycle", true, "ShovelDefault"},  // the one in use gives way to the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " -> " + c.current);
        // Set while the screen is already open, so the shovel has to look the flag up when it is
        // pressed.
        save->GetSaveShovel()->Set("ShovelRecycle", eng::Value(c.unlockRecycle));
        // With the file gone before the press, finding it afterwards proves that this press wrote
        // it, even in the rows where the current shovel does not change.
        fs::remove(SaveFile());
        Press(Shovel(c.press));
        Frame();
        EXPECT_EQ(Current(), c.current);
        EXPECT_TRUE(fs::exists(SaveFile()));
        EXPECT_EQ(InUse(recycle), std::string(c.current) == "ShovelRecycle");
        EXPECT_EQ(InUse(normal), std::string(c.current) == "ShovelDefault");
    }
    EXPECT_NE(ReadFile(SaveFile())->find("\"Current\": \"ShovelDefault\""), std::string::npos);
}

TEST_F(HomeTest, AMissingCurrentShovelIsTheDefault) {
    // Must come before the screen opens, since opening it is what fills the entry in again.
    save->GetSaveShovel()->Erase("Current");
    OpenHome();
    EXPECT_EQ(Current(), "ShovelDefault");
    EXPECT_TRUE(InUse(Shovel("ShovelDefault")));
}

TEST_F(HomeTest, AnEarnedEvolutionShows) {
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        save->GetSaveEvolution()->Set("PeaShooterDouble", eng::Value(earned));
        OpenHome();
        auto* item = home->GetNodeAs<game::HomeEvolution>("PeaShooterDouble");
        EXPECT_EQ(item->showNode.Get()->IsVisible(), earned);
    }
    // A missing entry counts as not earned, and opening the screen puts the entry back into the
    // save.
    save->GetSaveEvolution()->Erase("PeaShooterDouble");
    OpenHome();
    EXPECT_FALSE(home->GetNodeAs<game::HomeEvolution>("PeaShooterDouble")->showNode.Get()->IsVisible());
    EXPECT_TRUE(save->GetSaveEvolution()->Has("PeaShooterDouble"));
}

TEST_F(HomeTest, AnItemsLabelFadesInForItsTimeAndItBrightensUnderThePointer) {
    OpenHome();
    auto* item = home->GetNodeAs<game::HomeEvolution>("PeaShooterDouble");
    EXPECT_EQ(LabelAlpha(item), 0.0);
    auto* group = item->GetNodeAs<eng::CanvasGroup>("CanvasGroup");
    Move(Middle(*item->GetNodeAs<eng::Control>("Button")));
    EXPECT_DOUBLE_EQ(group->material.GetReal("brightStrength"), 0.5);
    Press(item);
    // Long enough for the fade to finish, so the alpha is compared with exactly 1, and with
    // exactly 0 after the timer has run out.
    Frames(20);
    EXPECT_DOUBLE_EQ(LabelAlpha(item), 1.0);
    auto* timer = item->GetNodeAs<eng::Timer>("Timer");
    for (int i = 0; i < 600 && !timer->IsStopped(); ++i) Frame();
    Frames(20);
    EXPECT_DOUBLE_EQ(LabelAlpha(item), 0.0);
    // A point away from the button, so that the pointer leaves it and the brightness goes back.
    Move({1040, 590});
    EXPECT_DOUBLE_EQ(group->material.GetReal("brightStrength"), 0.0);
}

TEST_F(HomeTest, BackReturnsToTheScreenBeforeOrTheMainMenu) {
    OpenHome();
    Click(home->GetNodeAs<eng::Control>("BackButton"));
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), kBattle);  // the screen it was opened from
    global->preScene = nullptr;
    OpenHome();
    // Cleared again after opening, because the scene change in OpenHome records the screen it
    // leaves. With no screen before, back leads to the main menu.
    global->preScene = nullptr;
    Click(home->GetNodeAs<eng::Control>("BackButton"));
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
}

}  // namespace
}  // namespace gametest
