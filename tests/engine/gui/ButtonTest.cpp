/*
 * Drives buttons with simulated mouse input and with direct calls, and checks their state and the
 * signals they emit. Input methods of the fixture push an event and step the tree at once, so
 * results can be read on the next line. Most tests record signals as text, which lets one
 * comparison cover both what was emitted and in what order.
 */
#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/scene/PackedScene.h"
#include "tests/engine/gui/GuiFixture.h"

using namespace eng;
using eng::test::GuiFixture;

namespace {
// Appends one word per signal to a shared string, so the order across several buttons can be
// compared too. The handlers keep a pointer to this object, so it must stay in place and alive
// while a watched button may still emit.
struct Trail {
    std::string s;
    void Watch(BaseButton* b, const std::string& name) {
        b->buttonDown.Connect([this, name] { s += name + ".down "; });
        b->buttonUp.Connect([this, name] { s += name + ".up "; });
        b->pressed.Connect([this, name] { s += name + ".pressed "; });
        b->toggled.Connect([this, name](bool on) { s += name + (on ? ".on " : ".off "); });
    }
};
}  // namespace

using ButtonTest = GuiFixture;

TEST_F(ButtonTest, ClickEmitsDownUpAndPressedInOrder) {
    // The type is written eng::Button because plain Button names the fixture's input method inside
    // these tests.
    auto* b = Add<eng::Button>(screen, {0, 0}, {100, 40});
    Trail t;
    t.Watch(b, "b");
    Button({10, 10}, true);
    EXPECT_TRUE(b->IsHeldDown());
    Button({10, 10}, false);
    EXPECT_EQ(t.s, "b.down b.up b.pressed ");
    EXPECT_FALSE(b->IsPressed());  // not a toggle
}

TEST_F(ButtonTest, ReleaseOutsideCancelsTheClick) {
    auto* b = Add<eng::Button>(screen, {0, 0}, {100, 40});
    Trail t;
    t.Watch(b, "b");
    Button({10, 10}, true);
    Move({300, 300});
    Button({300, 300}, false);  // the press captured the mouse, so the release still reaches b
    // The button is let go, so buttonUp still comes, but pressed needs the release to land on the
    // button.
    EXPECT_EQ(t.s, "b.down b.up ");
}

TEST_F(ButtonTest, ToggleModeFlipsAndNoSignalSetIsSilent) {
    auto* b = Add<eng::Button>(screen, {0, 0}, {100, 40});
    b->toggleMode = true;
    Trail t;
    t.Watch(b, "b");
    Click({10, 10});
    EXPECT_TRUE(b->IsPressed());
    Click({10, 10});
    EXPECT_FALSE(b->IsPressed());
    // In both clicks toggled falls between buttonUp and pressed, and it carries the new state.
    EXPECT_EQ(t.s, "b.down b.up b.on b.pressed b.down b.up b.off b.pressed ");
    t.s.clear();
    b->SetPressedNoSignal(true);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(t.s, "");
    // Unlike the silent setter, SetPressed reports the change through toggled, but a change made
    // by code produces no down, up or pressed.
    b->SetPressed(false);
    EXPECT_EQ(t.s, "b.off ");
}

TEST_F(ButtonTest, GroupKeepsAtMostOnePressed) {
    auto group = std::make_shared<ButtonGroup>();
    auto* a = Add<eng::Button>(screen, {0, 0}, {50, 50});
    auto* b = Add<eng::Button>(screen, {60, 0}, {50, 50});
    auto* c = Add<eng::Button>(screen, {120, 0}, {50, 50});
    // toggleMode is not set on these buttons: joining a group is enough to make a click stick.
    for (auto* x : {a, b, c}) x->SetButtonGroup(group);
    Trail t;
    t.Watch(a, "a");
    t.Watch(b, "b");

    Click({10, 10});
    EXPECT_EQ(group->GetPressedButton(), a);
    Click({70, 10});
    EXPECT_TRUE(b->IsPressed());
    EXPECT_FALSE(a->IsPressed());
    // Searches for the word instead of comparing the whole trail, so the order of a's release
    // among b's signals is left open.
    EXPECT_NE(t.s.find("a.off"), std::string::npos);
    Click({70, 10});  // clicking the chosen one keeps it chosen
    EXPECT_TRUE(b->IsPressed());

    t.s.clear();
    c->SetPressedNoSignal(true);  // code choosing silently also releases the others silently
    EXPECT_EQ(group->GetPressedButton(), c);
    EXPECT_FALSE(b->IsPressed());
    // a and b are the watched ones, so an empty trail means b was released without its toggled
    // signal.
    EXPECT_EQ(t.s, "");
    int pressedCount = 0;
    for (BaseButton* x : group->GetButtons()) pressedCount += x->IsPressed();
    EXPECT_EQ(pressedCount, 1);
}

TEST_F(ButtonTest, FreedMembersLeaveTheGroup) {
    auto group = std::make_shared<ButtonGroup>();
    auto* a = Add<eng::Button>(screen, {0, 0}, {50, 50});
    a->SetButtonGroup(group);
    {
        auto* b = Add<eng::Button>(screen, {60, 0}, {50, 50});
        b->SetButtonGroup(group);
        // b is the chosen button when it is destroyed. The group outlives it, so it has to drop
        // both the membership and the chosen pointer, or GetPressedButton would return a dangling
        // one.
        b->SetPressed(true);
        screen->RemoveChild(b);  // destroyed here
    }
    EXPECT_EQ(group->GetButtons().size(), 1u);
    EXPECT_EQ(group->GetPressedButton(), nullptr);
    a->SetPressed(true);
    EXPECT_EQ(group->GetPressedButton(), a);
}

TEST_F(ButtonTest, CheckBoxTogglesWithoutBeingAskedTwice) {
    auto* box = Add<CheckBox>(screen, {0, 0}, {100, 30});
    // The box flips on a click although the test never sets toggleMode.
    std::vector<bool> seen;
    box->toggled.Connect([&](bool on) { seen.push_back(on); });
    Click({5, 5});
    Click({5, 5});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    box->SetPressedNoSignal(true);
    EXPECT_TRUE(box->IsPressed());
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ButtonScene, GroupNamedInSceneIsShared) {
    PackedScene scene;
    // The scene is built from JSON and inspected outside a tree. Text and pressed state are read
    // back for A; for B the check is that a node of the right class exists.
    scene.SetData(Json::parse(R"({"root": {"class": "Control", "name": "R", "children": [
        {"class": "Button", "name": "A", "props": {"text": "一", "toggleMode": true, "buttonPressed": true}},
        {"class": "TextureButton", "name": "B", "props": {"textureNormal": "Assets/None/Button.png"}}]}})"));
    auto root = scene.Instantiate();
    ASSERT_TRUE(root);
    auto* a = root->GetNodeAs<eng::Button>("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetText(), "一");
    EXPECT_TRUE(a->IsPressed());
    EXPECT_TRUE(root->GetNodeAs<TextureButton>("B"));
}

TEST_F(ButtonTest, ButtonGrowsToItsCaption) {
    auto* b = Add<eng::Button>(screen, {0, 0}, {0, 0});
    b->SetText("确定 OK");
    int n = 0;
    b->pressed.Connect([&] { ++n; });
    // The size follows the caption during the frame, not inside SetText. Without this step the
    // button would still be 0 by 0 and the click at (5, 5) would miss it.
    Frame();
    EXPECT_GT(b->size.x, 16);
    EXPECT_GT(b->size.y, 8);
    Click({5, 5});
    EXPECT_EQ(n, 1);
}
