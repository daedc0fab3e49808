/*
 * Feeds made-up events through a SceneTree into the shared Input object and checks what the
 * actions report after each step. The fixture installs the default map and attaches its own tree
 * before each test. A test then pushes events with the helpers, calls Step to make a frame, and
 * reads the held state and both edges. Edges last for one frame, so the number of Step calls
 * between a push and a check is part of what is tested.
 */
#include "engine/input/Input.h"
#include "game/Core/DefaultInputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Get().SetMap(game::DefaultInputMap());
        // Attaching also drops held inputs, so a key left down by an earlier test does not leak
        // into this one.
        Input::Get().Attach(tree);
    }
    Input& in() { return Input::Get(); }
    void Key(int key, bool pressed, bool echo = false) {
        auto e = std::make_unique<InputEventKey>();
        e->key = key;
        e->pressed = pressed;
        e->echo = echo;
        tree.PushInput(std::move(e));
    }
    // A button event moves the pointer as well, so pass a position wherever the pointer is
    // checked.
    void Mouse(MouseButton b, bool pressed, Vec2 at = {}) {
        auto e = std::make_unique<InputEventMouseButton>();
        e->button = b;
        e->pressed = pressed;
        e->position = at;
        tree.PushInput(std::move(e));
    }
    void Pad(int device, int button, bool pressed) {
        auto e = std::make_unique<InputEventJoypadButton>();
        e->device = device;
        e->button = button;
        e->pressed = pressed;
        tree.PushInput(std::move(e));
    }
    void PadConnection(int device, bool connected) {
        auto e = std::make_unique<InputEventJoypadConnection>();
        e->device = device;
        e->connected = connected;
        tree.PushInput(std::move(e));
    }
    // pressed, just pressed, just released
    std::tuple<bool, bool, bool> State(const char* action) {
        return {in().IsActionPressed(action), in().IsActionJustPressed(action),
                in().IsActionJustReleased(action)};
    }
    SceneTree tree;
};

using S = std::tuple<bool, bool, bool>;

TEST_F(InputTest, KeyHeldOverFramesGivesOneEdgeEach) {
    Key(SDLK_SPACE, true);
    tree.Step(kFrame);
    EXPECT_EQ(State("Pause"), S(true, true, false));
    tree.Step(kFrame);
    EXPECT_EQ(State("Pause"), S(true, false, false));
    Key(SDLK_SPACE, true, /*echo*/ true);  // key repeat is not a new press
    tree.Step(kFrame);
    EXPECT_EQ(State("Pause"), S(true, false, false));
    Key(SDLK_SPACE, false);
    tree.Step(kFrame);
    EXPECT_EQ(State("Pause"), S(false, false, true));
    tree.Step(kFrame);
    EXPECT_EQ(State("Pause"), S(false, false, false));
}

// The action is already up when the frame is read, so only the two edges show that a click took
// place. Code that polled the held state alone would miss it.
TEST_F(InputTest, PressAndReleaseInOneFrameReportBothEdges) {
    Mouse(MouseButton::Left, true);
    Mouse(MouseButton::Left, false);
    tree.Step(kFrame);
    EXPECT_EQ(State("Press"), S(false, true, true));
    tree.Step(kFrame);
    EXPECT_EQ(State("Press"), S(false, false, false));
}

TEST_F(InputTest, WheelNotchIsPressAndReleaseInItsFrame) {
    // A backend may send a notch as a press alone or as a press followed by a release.
    Mouse(MouseButton::WheelUp, true);
    tree.Step(kFrame);
    // The press alone must give both edges, as no release is pushed that could end it later.
    EXPECT_EQ(State("RollUp"), S(false, true, true));
    EXPECT_EQ(State("RollDown"), S(false, false, false));
    tree.Step(kFrame);
    EXPECT_EQ(State("RollUp"), S(false, false, false));

    Mouse(MouseButton::WheelDown, true);
    Mouse(MouseButton::WheelDown, false);
    tree.Step(kFrame);
    EXPECT_EQ(State("RollDown"), S(false, true, true));
    // The explicit release above must not carry a second edge into this frame.
    tree.Step(kFrame);
    EXPECT_EQ(State("RollDown"), S(false, false, false));
}

// Held inputs have to be tracked one by one. A plain count would reach 3 after these presses and
// still be 1 after both releases, leaving the action stuck down.
TEST_F(InputTest, ActionStaysDownWhileAnyBoundInputIsDown) {
    Key(SDLK_RETURN, true);
    Key(SDLK_KP_ENTER, true);
    Key(SDLK_RETURN, true);  // a second press of a held key (lost release) does not count twice
    tree.Step(kFrame);
    EXPECT_EQ(State("PressUI"), S(true, true, false));
    Key(SDLK_RETURN, false);
    tree.Step(kFrame);
    EXPECT_EQ(State("PressUI"), S(true, false, false));
    Key(SDLK_KP_ENTER, false);
    tree.Step(kFrame);
    EXPECT_EQ(State("PressUI"), S(false, false, true));
}

// A node sees the edge in the frame the event arrives, even when something ahead of it (the GUI)
// consumes the event, and while the tree is paused.
class ActionWatcher : public Node {
public:
    void Process(double) override {
        // Counts the frames in which the edge is visible, so an edge lasting two frames would give
        // 2.
        if (Input::Get().IsActionJustPressed("Press")) ++presses;
    }
    int presses = 0;
};

TEST_F(InputTest, EdgesReachNodesInTheSameFrameWhateverTheGuiConsumes) {
    auto* w = tree.GetRoot()->Make<ActionWatcher>();
    // Keeps Process running while the tree is paused; otherwise the count would stay at 0 whatever
    // Input reported.
    w->SetProcessMode(ProcessMode::Always);
    int intercepted = 0;
    tree.SetInputInterceptor([&](const InputEvent&) {
        ++intercepted;
        // Returning true marks the event as consumed, standing in for a GUI that takes the click.
        return true;
    });
    tree.SetPaused(true);
    Mouse(MouseButton::Left, true);
    tree.Step(kFrame);
    EXPECT_EQ(intercepted, 1);
    EXPECT_EQ(w->presses, 1);
    Mouse(MouseButton::Left, false);
    tree.Step(kFrame);
    EXPECT_EQ(w->presses, 1);
    EXPECT_TRUE(in().IsActionJustReleased("Press"));
}

TEST_F(InputTest, PointerFollowsMotionAndButtons) {
    EXPECT_EQ(in().GetPointerPosition(), Vec2(0, 0));
    auto m = std::make_unique<InputEventMouseMotion>();
    m->position = Vec2(300, 200);
    tree.PushInput(std::move(m));
    tree.Step(kFrame);
    EXPECT_EQ(in().GetPointerPosition(), Vec2(300, 200));
    // No motion event comes first: the position carried by the button event is enough to move the
    // pointer.
    Mouse(MouseButton::Left, true, Vec2(512, 77));
    tree.Step(kFrame);
    EXPECT_EQ(in().GetPointerPosition(), Vec2(512, 77));
}

TEST_F(InputTest, JoypadNoticesAndDeviceBindings) {
    std::vector<std::pair<int, bool>> notices;
    Connection c = in().joyConnectionChanged.Connect(
        [&](int device, bool connected) { notices.emplace_back(device, connected); });
    PadConnection(1, true);
    tree.Step(kFrame);
    EXPECT_EQ(notices, (std::vector<std::pair<int, bool>>{{1, true}}));
    // Pad 0 is never announced in this test, yet its buttons work below, so bindings do not depend
    // on a connection notice.
    EXPECT_EQ(in().GetConnectedJoypads(), std::vector<int>{1});

    // P2 listens to pad 1 only; "Pause" to any pad.
    Pad(0, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    tree.Step(kFrame);
    EXPECT_FALSE(in().IsActionPressed("P2Up"));
    EXPECT_TRUE(in().IsActionPressed("P1Up"));
    Pad(1, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Pad(1, SDL_CONTROLLER_BUTTON_START, true);
    tree.Step(kFrame);
    // Only pad 1 drives "P2Up", so its edge comes in this frame and not in the previous one, when
    // pad 0 pressed the same button.
    EXPECT_EQ(State("P2Up"), S(true, true, false));
    EXPECT_EQ(State("Pause"), S(true, true, false));

    // A pad that goes away lets go of what it held; the other pad's button stays down.
    PadConnection(1, false);
    tree.Step(kFrame);
    EXPECT_EQ(notices.back(), std::make_pair(1, false));
    EXPECT_TRUE(in().GetConnectedJoypads().empty());
    // No release event was pushed for pad 1; the disconnect itself produces the released edge.
    EXPECT_EQ(State("P2Up"), S(false, false, true));
    EXPECT_EQ(State("Pause"), S(false, false, true));
    EXPECT_TRUE(in().IsActionPressed("P1Up"));
    // Input outlives this test, while the handler writes to the local notices vector, so the
    // connection must end here.
    in().joyConnectionChanged.Disconnect(c);
}

TEST_F(InputTest, UnknownActionIsFalseWithOneLine) {
    std::string log;
    SetLogCapture(&log);
    EXPECT_FALSE(in().IsActionPressed("NoSuchAction"));
    EXPECT_FALSE(in().IsActionJustPressed("NoSuchAction"));
    SetLogCapture(nullptr);
    // Compares the whole log: two queries for the same unknown name may produce just one line.
    EXPECT_EQ(log, "input: unknown action 'NoSuchAction'\n");
}

TEST_F(InputTest, AttachingANewTreeStartsClean) {
    Key(SDLK_UP, true);
    tree.Step(kFrame);
    // Without a key really held here, the check after attaching would pass without proving
    // anything.
    ASSERT_TRUE(in().IsActionPressed("P1Up"));
    SceneTree next;
    in().Attach(next);
    // Read without a step in between, so attaching itself has to clear the state.
    EXPECT_FALSE(in().IsActionPressed("P1Up"));
    // The old tree no longer feeds the state.
    Key(SDLK_DOWN, true);
    tree.Step(kFrame);
    EXPECT_FALSE(in().IsActionPressed("P1Down"));
    // The local tree is destroyed when this body ends, before the fixture's tree, so Input is
    // moved off it first.
    in().Attach(tree);
}

}  // namespace
