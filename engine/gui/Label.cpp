#include "engine/gui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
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

const CachedText& Label::Layout() const {
    cache_.Set(text_, fontSize, outlineSize, autowrap ? size.x : 0.0);
    return cache_;
}

const std::vector<std::string>& Label::GetLines() const {
    return Layout().Lines();
}

Vec2 Label::GetMinimumSize() const {
    Vec2 s = Layout().Size();
    return autowrap ? Vec2{0, s.y} : s;
}

void Label::Draw(Renderer& r) {
    if (text_.empty()) return;
    Layout().Draw(r, Rect2(Vec2{}, size), fontColor, horizontalAlignment, verticalAlignment, outlineColor);
}

}  // namespace eng
