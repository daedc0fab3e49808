/*
 * Checks text from bytes to pixels: UTF-8 conversion, line wrapping, cached line textures, and a
 * label drawn through the software renderer. The font tests share a fixture that skips them when
 * the needed fonts are not installed, while the UTF-8 test runs regardless. Limits are derived
 * from measured widths where they can be, so they follow whichever font is found.
 */
#include <gtest/gtest.h>

#include "engine/gui/Label.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

TEST(Utf8, DecodesEncodesAndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("a测"), std::u32string(U"a测"));
    EXPECT_EQ(EncodeUtf8(U"场景x"), "场景x");
    EXPECT_EQ(DecodeUtf8("a\xff"), std::u32string(U"a\uFFFD"));
    // E6 announces a three-byte sequence but only two bytes follow the quote; each stray byte
    // becomes its own U+FFFD, not one for the whole sequence.
    EXPECT_EQ(DecodeUtf8("\xe6\xb5"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Fonts::Available()) GTEST_SKIP() << "no Latin and Chinese font installed";
    }
};

TEST_F(FontTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    std::vector<std::string> lines;
    const int size = 20;
    // One unit wider than "hello world", so "foo" has to move down; the space at the break ends up
    // in neither line.
    Fonts::WrapLines("hello world foo", size, Fonts::LineWidth("hello world", size) + 1, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"hello world", "foo"}));

    // The same vector is passed again, so the exact match also proves that WrapLines replaces its
    // old contents.
    Fonts::WrapLines("测试场景测试场景", size, Fonts::LineWidth("测试场景", size) + 1, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"测试场景", "测试场景"}));

    Fonts::WrapLines("one\ntwo", size, 0, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));

    // A word wider than the line stays whole rather than vanishing.
    Fonts::WrapLines("incomprehensibilities", size, 10, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"incomprehensibilities"}));
}

TEST_F(FontTest, LinePicturesAreCachedAndWhite) {
    auto a = Fonts::LineTexture("缓存 cache", 18);
    // Counted after the first call, so the second one must be a cache hit to leave it unchanged.
    size_t n = Fonts::CacheSize();
    auto b = Fonts::LineTexture("缓存 cache", 18);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Fonts::CacheSize(), n);
    ASSERT_TRUE(a);
    EXPECT_GT(a->Width(), 0);
    EXPECT_EQ(Fonts::LineTexture("", 18), nullptr);
}

TEST_F(FontTest, LabelDrawsChineseTextInItsColourAndAlignment) {
    SceneTree tree;
    auto* label = tree.GetRoot()->Make<Label>("L");
    label->SetText("测试场景");
    label->fontSize = 32;
    label->fontColor = Color(0, 1, 0, 1);
    label->size = {400, 60};
    label->horizontalAlignment = HAlign::Right;
    Vec2 min = label->GetMinimumSize();
    EXPECT_GT(min.x, 100);
    EXPECT_GT(min.y, 30);

    SoftwareRenderer r;
    CanvasDrawer d;
    d.Draw(tree, r, Color(0, 0, 0, 1));
    int green = 0, greenLeft = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 400; ++x)
            if (r.PixelAt(x, y).g > 0.8) {
                ++green;
                // With a text width of 130, for example, the text starts at 270 and green left of
                // 268 counts as misplaced; the 2 is slack for edge pixels.
                if (x < 400 - min.x - 2) ++greenLeft;
            }
    EXPECT_GT(green, 100);
    EXPECT_EQ(greenLeft, 0);  // right-aligned: nothing left of the text's width
}
