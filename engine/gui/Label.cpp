/*
 * Shows a string through one cached layout: line queries, the minimum size and drawing pass
 * through Layout, which hands the cache the current fields first, so changing a field needs no
 * further call.
 */
#include "engine/gui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextDraw.h"

namespace eng {

ENG_REGISTER(Label, "Label") {
    c.Prop("text", &Label::GetText, &Label::SetText);
    ENG_PROP(fontSize);
    ENG_PROP(fontColor);
    ENG_PROP(outlineSize);
    ENG_PROP(outlineColor);
    ENG_PROP(horizontalAlignment);
    ENG_PROP(verticalAlignment);
    ENG_PROP(autowrap);
    ENG_METHOD(SetText);
    ENG_METHOD(GetText);
}

const CachedText& Label::Layout() const {
    // Without wrapping the width goes in as 0, so resizing the label does not alter the cache's
    // inputs.
    cache_.Set(text_, fontSize, outlineSize, autowrap ? size.x : 0.0);
    return cache_;
}

const std::vector<std::string>& Label::GetLines() const {
    return Layout().Lines();
}

Vec2 Label::GetMinimumSize() const {
    Vec2 s = Layout().Size();
    // A wrapped label asks for no width; its height follows from the width it has now.
    return autowrap ? Vec2{0, s.y} : s;
}

void Label::Draw(Renderer& r) {
    if (text_.empty()) return;
    Layout().Draw(r, Rect2(Vec2{}, size), fontColor, horizontalAlignment, verticalAlignment, outlineColor);
}

}  // namespace eng
