#include "engine/gui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextDraw.h"

namespace eng {

ENG_REGISTER(Label, "Label") {
    c.Prop("text", &Label::GetText, &Label::SetText);
    c.Prop("fontSize", &Label::fontSize);
    c.Prop("fontColor", &Label::fontColor);
    c.Prop("outlineSize", &Label::outlineSize);
    c.Prop("outlineColor", &Label::outlineColor);
    c.Prop("horizontalAlignment", &Label::horizontalAlignment);
    c.Prop("verticalAlignment", &Label::verticalAlignment);
    c.Prop("autowrap", &Label::autowrap);
    c.Method("SetText", &Label::SetText);
    c.Method("GetText", &Label::GetText);
}

const std::vector<std::string>& Label::GetLines() const {
    double width = autowrap ? size.x : 0.0;
    if (linesText_ != text_ || linesSize_ != fontSize || linesWidth_ != width || linesWrap_ != autowrap) {
        Fonts::WrapLines(text_, fontSize, width, lines_);
        linesText_ = text_;
        linesSize_ = fontSize;
        linesWidth_ = width;
        linesWrap_ = autowrap;
    }
    return lines_;
}

Vec2 Label::GetMinimumSize() const {
    if (text_.empty()) return {};
    const auto& lines = GetLines();
    double w = 0;
    if (!autowrap)
        for (const auto& l : lines) w = std::max(w, Fonts::LineWidth(l, fontSize));
    return {w + 2.0 * outlineSize, Fonts::LineHeight(fontSize) * lines.size() + 2.0 * outlineSize};
}

void Label::Draw(Renderer& r) {
    if (text_.empty()) return;
    DrawTextBlock(r, GetLines(), Rect2(Vec2{}, size), fontSize, fontColor, horizontalAlignment,
                  verticalAlignment, outlineSize, outlineColor);
}

void DrawTextBlock(Renderer& r, const std::vector<std::string>& lines, const Rect2& box, int size,
                   Color color, HAlign h, VAlign v, int outline, Color outlineColor) {
    double lh = Fonts::LineHeight(size);
    double total = lh * lines.size();
    double y = box.position.y;
    if (v == VAlign::Center)
        y += (box.size.y - total) / 2;
    else if (v == VAlign::Bottom)
        y += box.size.y - total;
    for (const auto& line : lines) {
        double w = Fonts::LineWidth(line, size);
        double x = box.position.x;
        if (h == HAlign::Center)
            x += (box.size.x - w) / 2;
        else if (h == HAlign::Right)
            x += box.size.x - w;
        DrawTextLine(r, line, {std::round(x), std::round(y)}, size, color, outline, outlineColor);
        y += lh;
    }
}

}  // namespace eng
