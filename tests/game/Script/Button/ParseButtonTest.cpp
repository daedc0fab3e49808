/*
 * Checks how the game's button classes answer the UI press key, which works the button under the
 * pointer. MakeButton puts every kind at the same place, so the tests can aim with fixed points:
 * (160, 120) is on the button and (600, 400) is off it. The first test runs all kinds through the
 * same conditions; the others cover toggling, a paused tree and the layout of the text button.
 */
#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"
#include "game/Script/Button/MainButton.h"
#include "game/Script/Button/ParseButton.h"
#include "game/Script/Button/ParseCheckBox.h"
#include "game/Script/Button/ParseImageButton.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace gametest {
namespace {

using ButtonPressUITest = DialogFixture;

// Chooses the class MakeButton creates; its number also appears in the trace of a failing case.
enum class Kind { Button, CheckBox, ImageButton };

// Builds a button covering x 100 to 220 and y 100 to 140, so its middle is (160, 120). The parent
// owns it; the returned pointer is valid until the button is freed.
eng::BaseButton* MakeButton(eng::Node* parent, Kind kind) {
    std::unique_ptr<eng::BaseButton> b;
    switch (kind) {
        case Kind::Button:
            b = std::make_unique<game::ParseButton>();
            break;
        case Kind::CheckBox:
            b = std::make_unique<game::ParseCheckBox>();
            break;
        case Kind::ImageButton:
            b = std::make_unique<game::ParseImageButton>();
            break;
    }
    b->SetPosition({100, 100});
    b->SetSize({120, 40});
    return parent->AddChild(std::move(b));
}

// The button must act in just one of four situations per kind: enabled, under the pointer and not
// covered by a dialog. Each other row breaks one of these conditions.
TEST_F(ButtonPressUITest, PressUIClicksOnlyTheEnabledButtonThePointerIsOn) {
    const struct {
        Kind kind;
        bool disabled, hovered, covered;
        bool acts;
    } cases[] = {
        {Kind::Button, false, true, false, true},        {Kind::Button, true, true, false, false},
        {Kind::Button, false, false, false, false},      {Kind::Button, false, true, true, false},
        {Kind::CheckBox, false, true, false, true},      {Kind::CheckBox, true, true, false, false},
        {Kind::CheckBox, false, false, false, false},    {Kind::CheckBox, false, true, true, false},
        {Kind::ImageButton, false, true, false, true},   {Kind::ImageButton, true, true, false, false},
        {Kind::ImageButton, false, false, false, false}, {Kind::ImageButton, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " disabled " << c.disabled
                                          << " hovered " << c.hovered << " covered " << c.covered);
        eng::BaseButton* button = MakeButton(Screen(), c.kind);
        button->SetDisabled(c.disabled);
        // Stays empty when the case has no cover, which the clean-up below relies on.
        eng::Weak<game::DialogBox> cover;
        if (c.covered) cover = Screen()->Make<game::DialogBox>();
        int pressed = 0, toggled = 0;
        button->pressed.Connect(button, [&] { ++pressed; });
        button->toggled.Connect(button, [&](bool) { ++toggled; });
        // Moved only after the cover exists, so the hover is decided with the dialog already in
        // place.
        Move(c.hovered ? eng::Vec2{160, 120} : eng::Vec2{600, 400});
        // Held over several frames: one press works the button once.
        Key(SDLK_RETURN, true);
        // Counted right after the press, before the further frames with the key held.
        int sounds = Playing(click);
        Frames(3);
        Key(SDLK_RETURN, false);

        EXPECT_EQ(pressed, c.acts ? 1 : 0);
        // A check box also changes its state and reports it once; three more frames with the key
        // held must not flip it back.
        if (c.kind == Kind::CheckBox) {
            EXPECT_EQ(button->IsPressed(), c.acts);
            EXPECT_EQ(toggled, c.acts ? 1 : 0);
        }
        // Of the three kinds, only the image button plays the click sound by itself, and only when
        // it acts.
        EXPECT_EQ(sounds, c.kind == Kind::ImageButton && c.acts ? 1 : 0);

        // Button and cover are both removed before the next case, which puts its own button in the
        // same spot.
        button->QueueFree();
        if (cover) cover->QueueFree();
        Frame();
    }
}

// PressUI is a complete press, so two calls count as two presses and take the box from off to on
// and back.
TEST_F(ButtonPressUITest, ACheckBoxFlipsBackOnTheNextPress) {
    auto* box = static_cast<game::ParseCheckBox*>(MakeButton(Screen(), Kind::CheckBox));
    Move({160, 120});
    PressUI();
    EXPECT_TRUE(box->IsPressed());
    PressUI();
    EXPECT_FALSE(box->IsPressed());
}

// The button sits inside the dialog, so it has to work although the tree is paused. One press by
// key and one by mouse make the expected count of 2.
TEST_F(ButtonPressUITest, ButtonsInADialogAnswerOverThePausedGame) {
    auto* dialog = Screen()->Make<game::DialogBox>();
    auto* button = static_cast<game::ParseButton*>(MakeButton(dialog, Kind::Button));
    tree->SetPaused(true);
    int pressed = 0;
    button->pressed.Connect(button, [&] { ++pressed; });
    Move({160, 120});
    PressUI();
    Click(button);
    EXPECT_EQ(pressed, 2);
}

TEST_F(ButtonPressUITest, MainButtonShowsItsTextWithTenPixelMargins) {
    auto made = std::make_unique<game::MainButton>();
    // Text and label are both in place before the button joins the tree, where it passes the text
    // on to the label.
    made->text = "菜单";
    made->SetPosition({300, 50});
    made->SetSize({200, 50});
    made->Make<eng::Label>("TextLabel");
    auto* button = Screen()->AddChild(std::move(made));
    Frame();
    auto* label = button->GetNodeAs<eng::Label>("TextLabel");
    EXPECT_EQ(label->GetText(), "菜单");
    Frames(2);
    // The button is 200 wide; 10 off each side leaves a label at x 10 that is 180 wide, with the
    // full height of 50.
    EXPECT_EQ(label->GetPosition(), (eng::Vec2{10, 0}));
    EXPECT_EQ(label->GetSize(), (eng::Vec2{180, 50}));

    // Calls the handler directly; it plays the click sound.
    button->ButtonPressed();
    EXPECT_EQ(Playing(click), 1);
}

}  // namespace
}  // namespace gametest
