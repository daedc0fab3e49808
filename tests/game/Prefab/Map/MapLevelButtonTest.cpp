/*
 * Checks the map's level buttons: when a level and its path appear, which finish mark it shows,
 * and how it reacts to the pointer. The buttons follow the save data while frames run, so a test
 * writes a win, steps a frame and reads the nodes. A win on one button reaches the next through
 * the link between them, which can take one frame more.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Label.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ShapeNode2D.h"
#include "game/Prefab/Map/MapLevelButton/MapLevelButton.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kButton = "Prefab/Map/MapLevelButton/MapLevelButton";

/// Two levels in a chain on a plain screen, the second reached by a path.
class MapLevelButtonTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Profile();
        first = Add("A", nullptr);
        path = Screen()->AddChild(std::make_unique<eng::ShapeRect>());
        second = Add("B", first);
        second->tileNode = path;
        Frame();
    }
    // Level, text and predecessor are set before the button joins the screen, so they are in place
    // when it enters the tree. The returned pointer is not an owner, since the screen holds the
    // button. Without a predecessor the button shows from the start.
    game::MapLevelButton* Add(const std::string& key, game::MapLevelButton* before) {
        auto made = game::MakeFromScene<game::MapLevelButton>(kButton);
        EXPECT_TRUE(made);
        made->level = Level(key, false, true);
        made->levelShow = key;
        if (before) made->previewNode = before;
        return Screen()->AddChild(std::move(made));
    }
    // Spells the visible marks as digits: the third alone gives "3", the first two together "12",
    // none an empty string.
    static std::string Marks(game::MapLevelButton* b) {
        std::string out;
        eng::Weak<eng::CanvasItem>* marks[] = {&b->difficult1FinishNode, &b->difficult2FinishNode,
                                               &b->difficult3FinishNode};
        for (int d = 0; d < 3; ++d)
            if (marks[d]->Get()->IsVisible()) out += std::to_string(d + 1);
        return out;
    }
    static bool Part(game::MapLevelButton* b, const char* name) {
        return b->GetNodeAs<eng::CanvasItem>(std::string("%") + name)->IsVisible();
    }
    // Writes the difficulty flags, then raises the "Clear" count by one. The two are separate: the
    // count makes a level finished, while the flags choose its mark.
    void Win(const std::string& key, std::initializer_list<const char*> flags) {
        Progress(key, flags);
        eng::DictPtr record = save->GetSaveLevel(key);
        record->Set("Clear", eng::Value(record->Find("Clear")->AsInt() + 1));
    }

    game::MapLevelButton* first = nullptr;
    game::MapLevelButton* second = nullptr;
    eng::ShapeRect* path = nullptr;
};

TEST_F(MapLevelButtonTest, ALevelAndItsPathShowOnceTheOneBeforeIsWon) {
    EXPECT_EQ(first->GetNodeAs<eng::Label>("%Label")->GetText(), "A");
    EXPECT_EQ(first->GetNodeAs<eng::Label>("%FinishLabel")->GetText(), "A");
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(Part(first, "LevelNode"));
    EXPECT_FALSE(Part(first, "FinishNode"));
    EXPECT_FALSE(first->finish);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(path->IsVisible());
    Win("A", {"Normal"});
    Frame();
    EXPECT_TRUE(first->finish);
    EXPECT_FALSE(Part(first, "LevelNode"));
    EXPECT_TRUE(Part(first, "FinishNode"));
    // The first frame lets the first button set its finish state; after this one the second button
    // must have followed it.
    Frame();
    EXPECT_TRUE(second->IsVisible());
    EXPECT_TRUE(path->IsVisible());
    EXPECT_FALSE(second->finish);
}

TEST_F(MapLevelButtonTest, AWonLevelShowsItsHighestMarkAlone) {
    const struct {
        std::initializer_list<const char*> flags;
        const char* marks;
    } cases[] = {
        {{"Normal"}, "1"}, {{"Difficult"}, "2"}, {{"Nightmare"}, "3"},  // won at 1 and 3
    };
    // The rows reuse one level, so the mark of an earlier row has to disappear when a higher one
    // is shown.
    for (const auto& c : cases) {
        Win("A", c.flags);
        Frame();
        EXPECT_EQ(Marks(first), c.marks);
    }
    // A clear without any difficulty recorded leaves the marks as they were.
    Win("B", {});
    Frames(2);
    EXPECT_TRUE(second->finish);
    EXPECT_EQ(Marks(second), "");
}

TEST_F(MapLevelButtonTest, PressingAsksForItsLevelWithTheClickAndTheLightFollowsThePointer) {
    std::shared_ptr<game::BattleConfig> chosen;
    first->choose.Connect(first, [&](std::shared_ptr<game::BattleConfig> l) { chosen = l; });
    auto* button = first->GetNodeAs<eng::Control>("Button");
    auto* group = first->GetNodeAs<eng::CanvasGroup>("%CanvasGroup");
    Move(Middle(*button));
    EXPECT_DOUBLE_EQ(group->material.GetReal("brightStrength"), 0.5);
    // The other button stays dark, so the brightness must be set per button and not on a material
    // they share.
    EXPECT_DOUBLE_EQ(second->GetNodeAs<eng::CanvasGroup>("%CanvasGroup")->material.GetReal("brightStrength"),
                     0.0);
    Click(button);
    EXPECT_EQ(chosen, first->level);
    EXPECT_EQ(Playing(click), 1);
    // This point must lie outside the button, so that the light goes out again.
    Move({1040, 590});
    EXPECT_DOUBLE_EQ(group->material.GetReal("brightStrength"), 0.0);
}

}  // namespace
}  // namespace gametest
