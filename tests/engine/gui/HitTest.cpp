/*
 * Checks which control receives the mouse and when an event goes on to the world behind the GUI.
 * Clicks travel through the tree's input queue to the router, which picks a control by canvas
 * layer, z index and tree order, and then follows mouse filters, visibility and pause state. A
 * plain node listening for input stands in for the world, so a press it counts is one that no
 * control stopped. Some tests ask the router directly through ControlAt or GetHovered.
 */
#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/Container.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ProgressBar.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "tests/engine/gui/GuiFixture.h"

using namespace eng;
using eng::test::GuiFixture;

namespace {
// A world node that records the mouse presses the GUI let through.
class WorldListener : public Node {
public:
    int presses = 0;
    // The cast gives null for other kinds of event, and releases are skipped, so one Click adds at
    // most one. Returning false leaves the event unhandled.
    bool OnInput(const InputEvent& ev) override {
        if (auto* mb = dynamic_cast<const InputEventMouseButton*>(&ev); mb && mb->pressed) ++presses;
        return false;
    }
};
}  // namespace

using HitTest = GuiFixture;

TEST_F(HitTest, TopmostControlTakesTheClickAndTheWorldDoesNot) {
    auto* world = screen->Make<WorldListener>();
    auto* below = Add<eng::Button>(screen, {0, 0}, {100, 100});
    auto* above = Add<eng::Button>(screen, {50, 50}, {100, 100});
    int belowPressed = 0, abovePressed = 0;
    below->pressed.Connect([&] { ++belowPressed; });
    above->pressed.Connect([&] { ++abovePressed; });

    Click({75, 75});  // both overlap here: the later one is on top
    EXPECT_EQ(abovePressed, 1);
    EXPECT_EQ(belowPressed, 0);
    Click({25, 25});
    EXPECT_EQ(belowPressed, 1);
    EXPECT_EQ(world->presses, 0);
    Click({500, 500});  // nothing there: the world gets it
    EXPECT_EQ(world->presses, 1);

    // The z index outranks tree order: below was added first, yet it now wins the overlap.
    below->zIndex = 1;  // now drawn on top, so it is hit first
    Click({75, 75});
    EXPECT_EQ(belowPressed, 2);
    EXPECT_EQ(abovePressed, 1);
}

TEST_F(HitTest, HigherCanvasLayerIsHitBeforeTheWorld) {
    auto* hud = screen->Make<CanvasLayer>("Hud");
    auto* hudButton = Add<eng::Button>(hud, {0, 0}, {100, 100});
    auto* worldButton = Add<eng::Button>(screen, {0, 0}, {100, 100});
    // Tree order and z index both favour the world button, so the HUD button can win just by its
    // layer. A z index does not lift a control over a higher layer.
    worldButton->zIndex = 50;
    int hudPressed = 0, worldPressed = 0;
    hudButton->pressed.Connect([&] { ++hudPressed; });
    worldButton->pressed.Connect([&] { ++worldPressed; });
    Click({10, 10});
    EXPECT_EQ(hudPressed, 1);
    EXPECT_EQ(worldPressed, 0);
}

TEST_F(HitTest, WorldControlsFollowTheCamera) {
    auto* cam = screen->Make<Camera2D>();
    // The view's left edge is world x 200, so a click at screen (10, 10) lands at world (210, 10),
    // on the button. The later click at screen (210, 10) means world (410, 10) and misses it,
    // which would not be so if the camera were ignored.
    cam->position = {200, 0};
    auto* b = Add<eng::Button>(screen, {200, 0}, {50, 50});  // at the view's left edge
    int n = 0;
    b->pressed.Connect([&] { ++n; });
    Click({10, 10});
    EXPECT_EQ(n, 1);
    Click({210, 10});
    EXPECT_EQ(n, 1);
}

TEST_F(HitTest, MouseFilters) {
    auto* world = screen->Make<WorldListener>();
    auto* panel = Add<Panel>(screen, {0, 0}, {200, 200});
    auto* cover = Add<Control>(panel, {0, 0}, {100, 100});

    cover->mouseFilter = MouseFilter::Ignore;  // as if absent: the panel beneath stops the click
    EXPECT_EQ(gui->ControlAt({10, 10}), panel);
    cover->mouseFilter = MouseFilter::Stop;
    EXPECT_EQ(gui->ControlAt({10, 10}), cover);

    // Pass hands the event to the parent control, and the world gets it when the whole chain
    // passes. Changing the panel alone, further down, is then enough to stop it.
    panel->mouseFilter = MouseFilter::Pass;
    cover->mouseFilter = MouseFilter::Pass;  // passes to its parent, which passes on to the world
    Click({10, 10});
    EXPECT_EQ(world->presses, 1);
    panel->mouseFilter = MouseFilter::Stop;  // the parent stops it
    Click({10, 10});
    EXPECT_EQ(world->presses, 1);
}

TEST_F(HitTest, DisabledButtonCoversButDoesNotReact) {
    auto* world = screen->Make<WorldListener>();
    auto* b = Add<eng::Button>(screen, {0, 0}, {100, 40});
    b->disabled = true;
    int n = 0, down = 0;
    b->pressed.Connect([&] { ++n; });
    b->buttonDown.Connect([&] { ++down; });
    Click({10, 10});
    EXPECT_EQ(n, 0);
    EXPECT_EQ(down, 0);
    // The disabled button swallows the click: it emits nothing itself, and the world does not see
    // the press either.
    EXPECT_EQ(world->presses, 0);
    b->disabled = false;
    Click({10, 10});
    EXPECT_EQ(n, 1);
}

TEST_F(HitTest, HiddenControlsAreNotHit) {
    auto* b = Add<eng::Button>(screen, {0, 0}, {100, 40});
    EXPECT_EQ(gui->ControlAt({10, 10}), b);
    b->visible = false;
    // screen is a plain node, not a control, so nothing is left to hit.
    EXPECT_EQ(gui->ControlAt({10, 10}), nullptr);
    b->visible = true;
    auto* hud = screen->Make<CanvasLayer>("Hud");
    auto* inHud = Add<eng::Button>(hud, {0, 0}, {100, 40});
    EXPECT_EQ(gui->ControlAt({10, 10}), inHud);
    // Hiding the layer takes its controls out of hit testing although the button's own visible
    // flag is still true.
    hud->visible = false;
    EXPECT_EQ(gui->ControlAt({10, 10}), b);
}

TEST_F(HitTest, PausedTreeReachesOnlyControlsThatRunWhilePaused) {
    auto* battle = Add<eng::Button>(screen, {0, 0}, {300, 300});
    auto* dialog = Add<Panel>(screen, {100, 100}, {100, 100});
    // ok gets no mode of its own and inherits this one from the dialog, which is why it still
    // works in the paused tree. It sits at (100, 100) on the screen, so (110, 110) hits it.
    dialog->SetProcessMode(ProcessMode::Always);
    auto* ok = Add<eng::Button>(dialog, {0, 0}, {50, 50});
    int battleN = 0, okN = 0;
    battle->pressed.Connect([&] { ++battleN; });
    ok->pressed.Connect([&] { ++okN; });
    tree.SetPaused(true);
    Click({110, 110});
    EXPECT_EQ(okN, 1);
    Click({10, 10});
    // The click made during the pause is lost, not kept for later: after unpausing, the count is 1
    // and not 2.
    EXPECT_EQ(battleN, 0);
    tree.SetPaused(false);
    Click({10, 10});
    EXPECT_EQ(battleN, 1);
}

TEST_F(HitTest, HoverSignalsOnEnterAndExit) {
    auto* a = Add<eng::Button>(screen, {0, 0}, {50, 50});
    auto* b = Add<eng::Button>(screen, {60, 0}, {50, 50});
    std::string trail;
    a->mouseEntered.Connect([&] { trail += "+a"; });
    a->mouseExited.Connect([&] { trail += "-a"; });
    b->mouseEntered.Connect([&] { trail += "+b"; });
    b->mouseExited.Connect([&] { trail += "-b"; });
    Move({10, 10});
    Move({20, 20});
    EXPECT_TRUE(a->IsHovered());
    Move({70, 10});
    Move({200, 200});
    // Two moves inside a give one entry, and going straight from a to b reports the exit before
    // the entry.
    EXPECT_EQ(trail, "+a-a+b-b");
    EXPECT_FALSE(b->IsHovered());
}

// Uses a bare tree, because the fixture would already have installed the router.
TEST(GuiInstall, FirstControlInstallsTheRouter) {
    SceneTree tree;
    tree.GetRoot()->Make<Control>("C");
    EXPECT_EQ(Gui::Find(tree), nullptr);  // set up after the walk that added the control
    tree.Step(1.0 / 60);
    ASSERT_NE(Gui::Find(tree), nullptr);
    // Installing again returns the router already there, so code may call Install without checking
    // first.
    EXPECT_EQ(Gui::Install(tree), Gui::Find(tree));
}

TEST_F(HitTest, ContainersAndBarsLetClicksThrough) {
    auto* world = screen->Make<WorldListener>();
    auto* row = Add<HBoxContainer>(screen, {0, 0}, {300, 40});
    auto* b = row->Make<eng::Button>();
    b->customMinimumSize = {50, 40};
    // No mouse filter is set on the row or the bar: letting clicks through is their default,
    // unlike the Panel above.
    Add<ProgressBar>(screen, {0, 100}, {300, 20});
    int n = 0;
    b->pressed.Connect([&] { ++n; });
    // The button has no size until the row lays it out. After this frame it covers x 0 to 50, so
    // (200, 20) is inside the row but beside it.
    Frame();
    Click({200, 20});  // in the row, beside the button
    Click({10, 110});  // on the bar
    EXPECT_EQ(world->presses, 2);
    Click({10, 10});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(world->presses, 2);
}

TEST_F(HitTest, HoverFollowsControlsThatChangeUnderAStillPointer) {
    auto* b = Add<eng::Button>(screen, {0, 0}, {50, 50});
    Move({10, 10});
    EXPECT_TRUE(b->IsHovered());
    b->visible = false;
    // No mouse event is sent here; a frame alone must work out the hover again from the last
    // pointer position.
    Frame();
    EXPECT_FALSE(b->IsHovered());
    auto* dialog = Add<Panel>(screen, {0, 0}, {100, 100});
    // The dialog was added after b and so covers it. Showing b again must not give it the hover
    // back.
    b->visible = true;
    Frame();
    EXPECT_FALSE(b->IsHovered());  // the dialog opened over it
    EXPECT_EQ(gui->GetHovered(), dialog);
}
