/*
 * Checks the level chooser: its cup count, the mark on each level, the slide between levels, the
 * player buttons, the pages and the way back. Most tests record progress for made-up levels "L0",
 * "L1" and so on, then let Open build the packaged screen around a list of just those levels. The
 * chooser's index says which level is shown, and it changes as soon as an arrow is pressed, while
 * the arrows come back only when the slide has ended. Tests that move on therefore wait for the
 * slide first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Resource/LevelChoose/LevelChooseConfig.h"
#include "game/Scene/LevelChoose/FireNormalLevelChoose.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kScreen = "Scene/LevelChoose/LevelChooseScene";

class LevelChooseTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Profile();
    }

    /// The chooser over levels "L0", "L1", ... (open to all when listed in `openAll`).
    void Open(int levels, std::initializer_list<int> openAll = {}) {
        auto made = game::MakeFromScene<game::FireNormalLevelChoose>(kScreen);
        ASSERT_TRUE(made);
        // The packaged levels are replaced while the screen is still outside the tree, so it
        // starts with the test's list and never shows its own.
        made->levelList.clear();
        for (int i = 0; i < levels; ++i) {
            auto entry = std::make_shared<game::LevelChooseConfig>();
            // The two images take turns (L0 has Level1.png, L1 has Level2.png, L2 has Level1.png
            // again), so neighbours differ and a picture that failed to change is noticed.
            entry->image = "Assets/Texture/GUI/LevelChoose/Level" + std::to_string(1 + i % 2) + ".png";
            bool open = std::find(openAll.begin(), openAll.end(), i) != openAll.end();
            entry->battle = Level("L" + std::to_string(i), open, true);
            made->levelList.push_back(entry);
        }
        tree->ChangeSceneToNode(std::move(made));
        Frames(2);
        chooser = dynamic_cast<game::FireNormalLevelChoose*>(Screen());
        ASSERT_TRUE(chooser);
    }
    eng::CanvasItem* Part(const std::string& name) const {
        return chooser->GetNodeAs<eng::CanvasItem>("%" + name);
    }
    eng::Control* Control(const std::string& name) const {
        return chooser->GetNodeAs<eng::Control>("%" + name);
    }
    /// Which marks show on the level button: "" or the numbers of the shown ones.
    std::string Marks(const std::string& suffix = "") const {
        // The numbers of all shown marks are joined, so two marks at once would give "12".
        // Comparing with a single digit thus also proves that the others are hidden. The suffix
        // "Anime" asks about the copy that slides out.
        std::string out;
        for (int d = 1; d <= 3; ++d)
            if (Part("Difficult" + std::to_string(d) + "FinishTextureRect" + suffix)->IsVisible())
                out += std::to_string(d);
        return out;
    }
    bool Sliding() const { return chooser->GetNodeAs<eng::AnimationPlayer>("%AnimationPlayer")->IsPlaying(); }
    // Gives up after 120 frames rather than hang. The extra frame lets the screen settle after the
    // animation, before the arrows are looked at or clicked.
    void WaitForSlide() {
        for (int i = 0; i < 120 && Sliding(); ++i) Frame();
        Frame();
    }

    game::FireNormalLevelChoose* chooser = nullptr;
};

TEST_F(LevelChooseTest, TheCupCountsLevelsWonAtTheFirstDifficulty) {
    // L0 and L3 have "Normal" and count. L1 has only "Difficult", L2 has nothing, and neither
    // counts although L1 is open to all: 2 of 4.
    Progress("L0", {"Normal"});
    Progress("L1", {"Difficult"});  // open to all and won only at 2
    Progress("L3", {"Normal", "Nightmare"});
    Open(4, {1});
    EXPECT_EQ(chooser->GetNodeAs<eng::Label>("%CupLabel")->GetText(), "2/4");
}

TEST_F(LevelChooseTest, TheLevelShowsItsHighestMarkAlone) {
    const struct {
        std::initializer_list<const char*> progress;
        const char* marks;
    } cases[] = {
        {{}, ""},
        {{"Normal"}, "1"},
        {{"Normal", "Difficult"}, "2"},
        {{"Normal", "Nightmare"}, "3"},
        {{"Difficult"}, "2"},
    };
    // Row n becomes level "Ln", so the chooser's index is also the row to compare with. The number
    // of levels given to Open must match the number of rows.
    int i = 0;
    for (const auto& c : cases) Progress("L" + std::to_string(i++), c.progress);
    Open(5);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(chooser->index, n);
        EXPECT_EQ(Marks(), cases[n].marks);
        EXPECT_EQ(chooser->GetNodeAs<eng::TextureButton>("%LevelButton")->GetTextureNormal(),
                  chooser->levelList[n]->image);
        // The last level has no right arrow to click, so five levels take four slides.
        if (n == 4) break;
        Click(Control("RightButton"));
        // The copy slides out showing the level left.
        EXPECT_EQ(Marks("Anime"), cases[n].marks);
        WaitForSlide();
    }
}

TEST_F(LevelChooseTest, ArrowsShowTheNeighboursOnceTheSlideEnds) {
    Open(2);
    EXPECT_FALSE(Part("LeftButton")->IsVisible());
    EXPECT_TRUE(Part("RightButton")->IsVisible());
    Click(Control("RightButton"));
    EXPECT_EQ(chooser->index, 1);
    ASSERT_TRUE(Sliding());
    EXPECT_FALSE(Part("LeftButton")->IsVisible());
    EXPECT_FALSE(Part("RightButton")->IsVisible());
    // The level button ignores presses while it slides.
    chooser->LevelButtonPressed();
    EXPECT_FALSE(Part("LevelOption")->IsVisible());
    WaitForSlide();
    EXPECT_TRUE(Part("LeftButton")->IsVisible());
    EXPECT_FALSE(Part("RightButton")->IsVisible());
    // No level lies beyond the last.
    chooser->RightButtonPressed();
    EXPECT_EQ(chooser->index, 1);
    EXPECT_FALSE(Sliding());
    Click(Control("LeftButton"));
    WaitForSlide();
    EXPECT_EQ(chooser->index, 0);
    EXPECT_FALSE(Part("LeftButton")->IsVisible());
}

TEST_F(LevelChooseTest, PlayerButtonsSetThePlayerCount) {
    // Set before the screen opens, which has to show the count it finds instead of resetting it to
    // 1.
    global->playerNum = 2;
    Open(1);
    auto pressed = [&] {
        // Joins the numbers of all pressed buttons, so the result "2" means that this one is
        // pressed and the other two are not.
        std::string out;
        for (int n = 1; n <= 3; ++n)
            if (chooser->GetNodeAs<eng::BaseButton>("%P" + std::to_string(n) + "TextureButton")->IsPressed())
                out += std::to_string(n);
        return out;
    };
    EXPECT_EQ(pressed(), "2");
    // The option page takes the place of the level list, and the player buttons are clicked with
    // it open.
    Click(Control("OptionButton"));
    EXPECT_TRUE(Part("OptionNode")->IsVisible());
    EXPECT_FALSE(Part("LevelChooseNode")->IsVisible());
    Click(Control("P3TextureButton"));
    EXPECT_EQ(global->playerNum, 3);
    EXPECT_EQ(pressed(), "3");
    Click(Control("P1TextureButton"));
    EXPECT_EQ(global->playerNum, 1);
    EXPECT_EQ(pressed(), "1");
}

TEST_F(LevelChooseTest, TheLevelOpensItsOptionsAndBackStepsOut) {
    Progress("L0", {"Normal"});
    Open(1);
    Click(Control("LevelButton"));
    auto* option = chooser->GetNodeAs<game::LevelOption>("%LevelOption");
    EXPECT_TRUE(option->IsVisible());
    EXPECT_FALSE(Part("LevelChooseNode")->IsVisible());
    EXPECT_EQ(option->currentLevel, chooser->levelList[0]->battle);
    // The first difficulty is already chosen when the options open, and the win at "Normal" has
    // made the second available.
    EXPECT_TRUE(option->DifficultButton(1)->IsPressed());
    EXPECT_FALSE(option->DifficultButton(2)->IsDisabled());
    // Back closes one layer at a time: first the level's options, then the option page, and only
    // from the bare level list does it leave for the main menu.
    Click(Control("BackButton"));
    EXPECT_FALSE(option->IsVisible());
    EXPECT_TRUE(Part("LevelChooseNode")->IsVisible());
    Click(Control("OptionButton"));
    Click(Control("BackButton"));
    EXPECT_FALSE(Part("OptionNode")->IsVisible());
    EXPECT_TRUE(Part("LevelChooseNode")->IsVisible());
    Click(Control("BackButton"));
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
}

TEST_F(LevelChooseTest, AnEmptyListShowsNoLevel) {
    Open(0);
    EXPECT_EQ(chooser->GetNodeAs<eng::Label>("%CupLabel")->GetText(), "0/0");
    EXPECT_FALSE(Part("LeftButton")->IsVisible());
    EXPECT_FALSE(Part("RightButton")->IsVisible());
    // With no entry to open, the press has to do nothing. The index stays 0 although the list has
    // no element 0, so it must not be used without looking at the size.
    Click(Control("LevelButton"));
    EXPECT_FALSE(Part("LevelOption")->IsVisible());
    EXPECT_EQ(chooser->index, 0);
}

TEST_F(LevelChooseTest, ThePackagedScreenListsItsLevelsAndPlaysTheGardenMusic) {
    // Loads the screen as packaged instead of through Open, whose list would replace the one
    // tested here.
    global->SceneChange(eng::ResourceLoader::LoadScene(kScreen));
    Frames(2);
    chooser = dynamic_cast<game::FireNormalLevelChoose*>(Screen());
    ASSERT_TRUE(chooser) << log;
    // Asserted, not expected, because the two entries are read right after.
    ASSERT_EQ(chooser->levelList.size(), 2u);
    EXPECT_EQ(chooser->levelList[0]->battle->saveKey, "Adventure1");
    EXPECT_EQ(chooser->levelList[1]->battle->saveKey, "Adventure2");
    // Exactly one voice plays the music: it has started, and it has not been started twice.
    EXPECT_EQ(Playing(eng::AudioStream::Load(game::FireNormalLevelChoose::kMusic, true)), 1);
}

}  // namespace
}  // namespace gametest
