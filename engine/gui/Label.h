#pragma once
#include <string>
#include <vector>

#include "engine/gui/Control.h"
#include "engine/render/TextDraw.h"

namespace eng {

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
    const CachedText& Layout() const;
    std::string text_;
    mutable CachedText cache_;
};

}  // namespace eng
