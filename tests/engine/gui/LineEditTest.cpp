/*
 * Types into a line edit through simulated text and key events and checks its text, caret, focus
 * and signals. Text reaches the edit while it holds the focus, so the tests first click it or call
 * GrabFocus. Lengths and caret positions count characters, not bytes, which the tests show with
 * Chinese text.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/gui/LineEdit.h"
#include "tests/engine/gui/GuiFixture.h"

using namespace eng;
using eng::test::GuiFixture;

namespace {
// The base fixture is built first, so screen exists when this constructor adds the edit. The tree
// owns the edit; the pointer here just refers to it.
struct LineEditFixture : GuiFixture {
    LineEdit* edit = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submits;
    LineEditFixture() {
        edit = Add<LineEdit>(screen, {0, 0}, {200, 30});
        edit->textChanged.Connect([this](const std::string& t) { changes.push_back(t); });
        edit->textSubmitted.Connect([this](const std::string& t) { submits.push_back(t); });
    }
};
}  // namespace

TEST_F(LineEditFixture, TypingNeedsFocusFromAClick) {
    Type("lost");
    EXPECT_EQ(edit->GetText(), "");
    Click({10, 10});
    EXPECT_TRUE(edit->HasFocus());
    Type("ab");
    Type("测");
    EXPECT_EQ(edit->GetText(), "ab测");
    // The text is five bytes long but three characters, and the caret counts characters.
    EXPECT_EQ(edit->GetCaret(), 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab测"}));
    Click({500, 500});  // clicking elsewhere takes the focus away
    EXPECT_FALSE(edit->HasFocus());
    Type("x");
    EXPECT_EQ(edit->GetText(), "ab测");
}

TEST_F(LineEditFixture, CaretMovesAndDeletesByCharacter) {
    edit->GrabFocus();
    Type("名字ab");
    // Two steps left from the end put the caret between 字 and a.
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE);  // removes 字, a whole character of three bytes
    EXPECT_EQ(edit->GetText(), "名ab");
    Key(SDLK_HOME);
    Key(SDLK_DELETE);
    EXPECT_EQ(edit->GetText(), "ab");
    Key(SDLK_BACKSPACE);  // nothing before the caret
    Key(SDLK_END);
    Type("c");
    EXPECT_EQ(edit->GetText(), "abc");
    Key(SDLK_RIGHT);  // past the end stays at the end
    EXPECT_EQ(edit->GetCaret(), 3);
    EXPECT_EQ(changes.back(), "abc");
}

TEST_F(LineEditFixture, MaxLengthCutsTypingAndSetText) {
    edit->maxLength = 4;
    edit->GrabFocus();
    Type("abc");
    // The limit counts characters: "abc测" is full at four, although it takes six bytes.
    Type("测试");  // only one more fits
    EXPECT_EQ(edit->GetText(), "abc测");
    size_t n = changes.size();
    Type("z");  // full: nothing changes and nothing is reported
    EXPECT_EQ(changes.size(), n);
    edit->SetText("0123456");
    EXPECT_EQ(edit->GetText(), "0123");
}

TEST_F(LineEditFixture, EnterSubmitsAndControlCharactersAreDropped) {
    edit->GrabFocus();
    // The tab and the line break are removed from typed text, and the break does not submit.
    // Submitting takes the Return key being pressed; its release adds nothing.
    Type("a\tb\n");
    EXPECT_EQ(edit->GetText(), "ab");
    Key(SDLK_RETURN);
    Key(SDLK_RETURN, false);
    EXPECT_EQ(submits, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(LineEditFixture, NotEditableIgnoresTyping) {
    edit->editable = false;
    // Focus is taken so that the refusal comes from editable and not from a missing focus.
    edit->GrabFocus();
    Type("x");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(edit->GetText(), "");
    EXPECT_TRUE(changes.empty());
}
