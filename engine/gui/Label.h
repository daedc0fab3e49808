#pragma once
#include <string>
#include <vector>

#include "engine/gui/Control.h"

namespace eng {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

/// Text in a rectangle: font size, colour, alignment, wrapping at the rectangle's width, outline.
/// Lines are wrapped again only when the text, size or width change; their pictures are cached.
class Label : public Control {
    ENG_CLASS(Label, Control)
public:
    Label() { mouseFilter = MouseFilter::Ignore; }
    explicit Label(std::string name) : Control(std::move(name)) { mouseFilter = MouseFilter::Ignore; }

    int fontSize = 16;
    Color fontColor{1, 1, 1, 1};
    int outlineSize = 0;
    Color outlineColor{0, 0, 0, 1};
    HAlign horizontalAlignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool autowrap = false;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& t) { text_ = t; }
    /// The lines as they are drawn now.
    const std::vector<std::string>& GetLines() const;

    Vec2 GetMinimumSize() const override;
    void Draw(Renderer& r) override;

private:
    std::string text_;
    mutable std::vector<std::string> lines_;
    mutable std::string linesText_;
    mutable int linesSize_ = -1;
    mutable double linesWidth_ = -1;
    mutable bool linesWrap_ = false;
};

/// Draws lines of text aligned in box (local units).
void DrawTextBlock(Renderer& r, const std::vector<std::string>& lines, const Rect2& box, int size,
                   Color color, HAlign h, VAlign v, int outline = 0, Color outlineColor = Color(0, 0, 0, 1));

}  // namespace eng
