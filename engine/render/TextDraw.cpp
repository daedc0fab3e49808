/*
 * Draws text through per-line textures from Fonts, or as character boxes when there is no font.
 * DrawTextLine asks Fonts for its textures on each call, while CachedText keeps them: Set wraps
 * and measures, filling parallel lists with one entry per line, and Draw only aligns and paints
 * what Set left there.
 */
#include "engine/render/TextDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
void DrawBoxes(Renderer& r, const std::string& text, Vec2 pos, int size, Color color) {
    double w = size * 0.6, h = size;
    // Counts characters, not bytes, so a two-byte letter gets one box; at size 20 the boxes are 10
    // by 18, spaced 12 apart.
    size_t n = DecodeUtf8(text).size();
    for (size_t i = 0; i < n; ++i) r.StrokeRect(Rect2(pos.x + i * w + 1, pos.y + 1, w - 2, h - 2), color, 1);
}
}  // namespace

void DrawTextLine(Renderer& r, const std::string& text, Vec2 pos, int size, Color color, int outline,
                  Color outlineColor) {
    if (text.empty()) return;
    if (!Fonts::Available()) return DrawBoxes(r, text, pos, size, color);
    if (outline > 0) {
        if (TexturePtr o = Fonts::LineTexture(text, size, outline))
            r.DrawTexture(*o, Rect2(pos.x - outline, pos.y - outline, o->Width(), o->Height()), {},
                          outlineColor);
    }
    if (TexturePtr t = Fonts::LineTexture(text, size, 0))
        r.DrawTexture(*t, Rect2(pos.x, pos.y, t->Width(), t->Height()), {}, color);
}

void CachedText::Set(const std::string& text, int size, int outline, double wrapWidth) {
    // The initial fontSize_ of -1 lets the first call with a real size through, even for empty
    // text.
    if (text == text_ && size == fontSize_ && outline == outline_ && wrapWidth == wrap_) return;
    text_ = text;
    fontSize_ = size;
    outline_ = outline;
    wrap_ = wrapWidth;
    lines_.clear();
    widths_.clear();
    fills_.clear();
    outlines_.clear();
    size_ = {};
    lineHeight_ = Fonts::LineHeight(size);
    if (text.empty()) return;
    Fonts::WrapLines(text, size, wrapWidth, lines_);
    bool font = Fonts::Available();
    for (const std::string& l : lines_) {
        widths_.push_back(Fonts::LineWidth(l, size));
        fills_.push_back(font ? Fonts::LineTexture(l, size, 0) : nullptr);
        outlines_.push_back(font && outline > 0 ? Fonts::LineTexture(l, size, outline) : nullptr);
        size_.x = std::max(size_.x, widths_.back());
    }
    size_ = {size_.x + 2.0 * outline, lineHeight_ * lines_.size() + 2.0 * outline};
}

void CachedText::Draw(Renderer& r, const Rect2& box, Color color, HAlign h, VAlign v,
                      Color outlineColor) const {
    double total = lineHeight_ * lines_.size();
    double y = box.position.y;
    if (v == VAlign::Center)
        y += (box.size.y - total) / 2;
    else if (v == VAlign::Bottom)
        y += box.size.y - total;
    for (size_t i = 0; i < lines_.size(); ++i) {
        double x = box.position.x;
        if (h == HAlign::Center)
            x += (box.size.x - widths_[i]) / 2;
        else if (h == HAlign::Right)
            x += box.size.x - widths_[i];
        Vec2 pos{std::round(x), std::round(y)};
        // With a font present, a null fill is skipped rather than drawn as boxes.
        if (!fills_[i] && !Fonts::Available()) {
            DrawBoxes(r, lines_[i], pos, fontSize_, color);
        } else {
            if (const TexturePtr& o = outlines_[i])
                r.DrawTexture(*o, Rect2(pos.x - outline_, pos.y - outline_, o->Width(), o->Height()), {},
                              outlineColor);
            if (const TexturePtr& t = fills_[i])
                r.DrawTexture(*t, Rect2(pos.x, pos.y, t->Width(), t->Height()), {}, color);
        }
        y += lineHeight_;
    }
}

}  // namespace eng
