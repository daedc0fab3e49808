/*
 * Works the adventure map with simulated mouse input and checks its camera, level buttons, level
 * panel and house. OpenMap loads the scene with a profile already current and keeps pointers to
 * the map and its camera; Wheel and Drag then send input through the tree as a player would. The
 * camera shows 1020 by 600 map units at zoom 1 and more when zoomed out, and its position has to
 * stay within limits that follow from this. While the level panel is open, the map must not move
 * at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "game/Prefab/GUI/LevelChoose/LevelOption/LevelOption.h"
#include "game/Prefab/Map/MapLevelButton/MapLevelButton.h"
#include "game/Scene/Map/Adventure/AdventureMap.h"
#include "game/Script/Button/ParseImageButton.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

constexpr const char* kMap = "Scene/Map/Adventure/AdventureMapHouse";

class AdventureMapTest : public ScreenFixture {
protected:
    // The base set-up comes first, because Profile needs the save that it prepares.
    void SetUp() override {
        ScreenFixture::SetUp();
        Profile();
    }
    // Must run before any other helper, as it fills in the map and camera pointers they use.
    void OpenMap() {
        global->SceneChange(eng::ResourceLoader::LoadScene(kMap));
        Frames(2);
        map = dynamic_cast<game::AdventureMap*>(Screen());
        ASSERT_TRUE(map) << log;
        camera = map->camera.Get();
        ASSERT_TRUE(camera);
    }
    // One notch is a press and a release of the wheel button, each with a frame of its own, sent
    // at the middle of the view. The tree takes ownership of the events.
    void Wheel(bool up) {
        for (bool down : {true, false}) {
            auto e = std::make_unique<eng::InputEventMouseButton>();
            e->position = {525, 300};
            e->pressed = down;
            e->button = up ? eng::MouseButton::WheelUp : eng::MouseButton::WheelDown;
            tree->PushInput(std::move(e));
            Frame();
        }
    }
    /// Holds the mouse down at `from` (an empty stretch of the map), moves it to `to` and lets go.
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        // Moving there before the press makes the drag start at this point and not wherever the
        // pointer was last.
        Move(from);
        MouseButton(from, true);
        Move(to);
        MouseButton(to, false);
    }
    /// The middle of a control of the map, in view coordinates (the camera moves it).
    static eng::Vec2 ViewMiddle(const eng::Control& c) {
        // Half the size is the middle in the control's own coordinates; the global transform and
        // then the canvas transform, with the camera's shift and zoom, take it to the view.
        return (eng::Canvas::CanvasToViewTransform(&c) * c.GetGlobalTransform()).Xform(c.GetSize() * 0.5);
    }
    game::MapLevelButton* LevelButton(const char* name) const {
        return map->GetNodeAs<game::MapLevelButton>(std::string("LevelNode/") + name);
    }

    game::AdventureMap* map = nullptr;
    eng::Camera2D* camera = nullptr;
};

// Goes through the limits in turn: top-left corner, bottom-right corner, zooming out at that
// corner, smallest zoom, and last a free drag between them.
TEST_F(AdventureMapTest, ZoomAndDragStopAtTheEdges) {
    OpenMap();
    EXPECT_EQ(Playing(eng::AudioStream::Load(game::AdventureMap::kMusic, true)), 1);
    Wheel(true);  // already at the closest
    EXPECT_DOUBLE_EQ(camera->zoom.x, 1.0);
    // Dragging the map to the right and down would show beyond its top-left corner.
    Drag({900, 560}, {1000, 590});
    EXPECT_EQ(camera->position, (eng::Vec2{0, 0}));
    // Dragged far the other way, the far edges stop 1020 and 600 inside the bottom-right corner.
    for (int i = 0; i < 3; ++i) Drag({1000, 590}, {20, 20});
    EXPECT_EQ(camera->position, (eng::Vec2{2400 - 1020, 1400 - 600}));
    // Zooming out shows more, so the camera is pulled back: 1020 / zoom and 600 / zoom.
    for (int i = 0; i < 3; ++i) Wheel(false);
    EXPECT_NEAR(camera->zoom.x, 0.85, 1e-9);
    EXPECT_NEAR(camera->zoom.y, 0.85, 1e-9);
    EXPECT_NEAR(camera->position.x, 2400 - 1020 / 0.85, 1e-9);
    EXPECT_NEAR(camera->position.y, 1400 - 600 / 0.85, 1e-9);
    // Twenty more notches would go below zero; the zoom stops at 0.5 instead. The view then covers
    // 2040 by 1200 units and the camera stands at (360, 200).
    for (int i = 0; i < 20; ++i) Wheel(false);
    EXPECT_DOUBLE_EQ(camera->zoom.x, 0.5);
    EXPECT_DOUBLE_EQ(camera->zoom.y, 0.5);
    EXPECT_EQ(camera->position, (eng::Vec2{2400 - 1020 / 0.5, 1400 - 600 / 0.5}));
    // A short drag moves the camera by the pointer's way, in view units.
    for (int i = 0; i < 10; ++i) Wheel(true);
    // A drag without any movement only puts the pointer at the starting point of the next one.
    Drag({1000, 590}, {1000, 590});
    const eng::Vec2 before = camera->position;
    Drag({1000, 590}, {990, 570});
    // The camera goes against the pointer: 10 left and 20 up on the view move it by (10, 20).
    EXPECT_EQ(camera->position, before + eng::Vec2(10, 20));
}

// The second level names the first as its previewNode and stays hidden, together with its tile,
// until the first is recorded as won.
TEST_F(AdventureMapTest, TheFirstLevelShowsAloneUntilItIsWon) {
    OpenMap();
    game::MapLevelButton* first = LevelButton("Level1");
    game::MapLevelButton* second = LevelButton("Level2");
    EXPECT_EQ(first->level->saveKey, "Adventure1");
    EXPECT_EQ(second->level->saveKey, "Adventure2");
    EXPECT_EQ(second->previewNode.Get(), first);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(second->tileNode.Get()->IsVisible());
    // The record is shared with the save, so setting its values is enough; the open map picks them
    // up within two frames, with no reload.
    eng::DictPtr record = save->GetSaveLevel("Adventure1");
    record->Set("Clear", eng::Value(1));
    record->Set("Normal", eng::Value(true));
    Frames(2);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_TRUE(second->tileNode.Get()->IsVisible());
}

TEST_F(AdventureMapTest, AMapSmallerThanTheViewStaysAtItsTopLeft) {
    OpenMap();
    // With the bottom-right mark at (800, 500) the limits would be 800 - 1020 = -220 and 500 - 600
    // = -100. The top-left limit has to win, which gives (0, 0) and no negative position.
    map->edgeMarkDR.Get()->position = {800, 500};
    camera->position = {300, 200};
    Frame();
    EXPECT_EQ(camera->position, (eng::Vec2{0, 0}));
}

// The back button has two meanings: with the panel open it only closes the panel, and the next
// click leaves the map.
TEST_F(AdventureMapTest, ThePanelStopsTheMapAndBackClosesItFirst) {
    OpenMap();
    // Zooms out to 0.8 first, so that the wheel and the drag below both have room to change
    // something if the panel let them through.
    for (int i = 0; i < 4; ++i) Wheel(false);
    // The level button moves with the camera, so its place in the view has to be worked out before
    // clicking.
    Click(ViewMiddle(*LevelButton("Level1")->GetNodeAs<eng::Control>("Button")));
    auto* option = map->levelOption.Get();
    ASSERT_TRUE(option->IsVisible());
    EXPECT_EQ(option->currentLevel, LevelButton("Level1")->level);
    // Copies, taken after the panel opened, to compare with once the input has been tried.
    const eng::Vec2 zoom = camera->zoom, at = camera->position;
    Wheel(true);
    Drag({1000, 590}, {20, 20});
    EXPECT_EQ(camera->zoom, zoom);
    EXPECT_EQ(camera->position, at);
    Click(map->backButton.Get());
    EXPECT_FALSE(option->IsVisible());
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), kMap);
    // No drag is left over from the press that opened the panel.
    Move({100, 100});
    EXPECT_EQ(camera->position, at);
    Click(map->backButton.Get());
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::Global::kMainMenu);
}

// Pointing at the door brightens the whole house group by 0.25, and moving away takes it back to
// 0. The click leads to the home scene, whose back button returns to this same map.
TEST_F(AdventureMapTest, TheHouseBrightensAndLeadsHomeAndBack) {
    OpenMap();
    auto* house = map->GetNodeAs<eng::CanvasGroup>("%HomeCanvasGroup");
    auto* door = house->GetNodeAs<eng::Control>("HomeButton");
    Move(Middle(*door));
    EXPECT_DOUBLE_EQ(house->material.GetReal("brightStrength"), 0.25);
    Move({1000, 590});
    EXPECT_DOUBLE_EQ(house->material.GetReal("brightStrength"), 0.0);
    Click(door);
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), game::AdventureMap::kHomeScene);
    Click(Screen()->GetNodeAs<eng::Control>("BackButton"));
    Frame();
    EXPECT_EQ(tree->GetCurrentScenePath(), kMap);
}

}  // namespace
}  // namespace gametest
