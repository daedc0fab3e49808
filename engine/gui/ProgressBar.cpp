/*
 * Draws a value as a filled share of a flat or pictured bar. Both kinds take the share from
 * GetRatio at each draw, so changes to the value or the range show without any notification.
 */
#include "engine/gui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(ProgressRange, "ProgressRange") {
    ENG_PROP(minValue);
    ENG_PROP(maxValue);
    c.Prop("value", &ProgressRange::GetValue, &ProgressRange::SetValue);
    ENG_METHOD(SetValue);
    ENG_METHOD(GetValue);
}

ENG_REGISTER(ProgressBar, "ProgressBar") {
    ENG_PROP(backgroundColor);
    ENG_PROP(fillColor);
    ENG_PROP(showPercentage);
    ENG_PROP(fontSize);
}

ENG_REGISTER(TextureProgressBar, "TextureProgressBar") {
    ENG_PROP(fillMode);
    c.Prop("textureUnder", &TextureProgressBar::GetTextureUnder, &TextureProgressBar::SetTextureUnder);
    c.Prop("textureProgress", &TextureProgressBar::GetTextureProgress,
           &TextureProgressBar::SetTextureProgress);
    c.Prop("textureOver", &TextureProgressBar::GetTextureOver, &TextureProgressBar::SetTextureOver);
}

double ProgressRange::GetRatio() const {
    double range = maxValue - minValue;
    // Also works for a reversed range: from 100 down to 0, a value of 25 gives -75 / -100 = 0.75.
    // An empty range counts as unfilled, which avoids dividing by zero.
    return range != 0 ? Clamp((GetValue() - minValue) / range, 0, 1) : 0;
}

void ProgressBar::Draw(Renderer& r) {
    r.FillRect(Rect2(Vec2{}, size), backgroundColor);
    r.FillRect(Rect2(0, 0, size.x * GetRatio(), size.y), fillColor);
    if (showPercentage) {
        // Rounded down, so 99.9 of 100 reads 99% and the bar does not claim to be full early.
        std::string t = std::to_string(static_cast<int>(std::floor(GetRatio() * 100))) + "%";
        percent_.Set(t, fontSize);
        percent_.Draw(r, Rect2(Vec2{}, size), Color(1, 1, 1, 1), HAlign::Center, VAlign::Center);
    }
}

Vec2 TextureProgressBar::GetMinimumSize() const {
    // The first loaded picture in drawing order (under, progress, over) sets the size; the others
    // are not compared with it.
    for (int i : {0, 1, 2})
        if (slots_[i].texture)
            return {static_cast<double>(slots_[i].texture->Width()),
                    static_cast<double>(slots_[i].texture->Height())};
    return {};
}

// The layers are painted back to front, and a missing one is skipped. The under and over pictures
// fill the whole box.
void TextureProgressBar::Draw(Renderer& r) {
    Rect2 box(Vec2{}, size);
    if (slots_[0].texture) r.DrawTexture(*slots_[0].texture, box);
    if (const TexturePtr& p = slots_[1].texture) {
        double t = GetRatio();
        double w = p->Width(), h = p->Height();
        Rect2 src, dst;
        // Source and destination are cut by the same share, so the picture is uncovered rather
        // than squeezed. Right to left at t = 0.25, an 80-wide picture on a 200-wide bar takes
        // source x 60, width 20, and draws it at x 150, width 50.
        switch (fillMode) {
            case FillMode::LeftToRight:
                src = Rect2(0, 0, w * t, h), dst = Rect2(0, 0, size.x * t, size.y);
                break;
            case FillMode::RightToLeft:
                src = Rect2(w * (1 - t), 0, w * t, h), dst = Rect2(size.x * (1 - t), 0, size.x * t, size.y);
                break;
            case FillMode::TopToBottom:
                src = Rect2(0, 0, w, h * t), dst = Rect2(0, 0, size.x, size.y * t);
                break;
            case FillMode::BottomToTop:
                src = Rect2(0, h * (1 - t), w, h * t), dst = Rect2(0, size.y * (1 - t), size.x, size.y * t);
                break;
        }
        // At 0 both rectangles have no area, so there is nothing to draw.
        if (t > 0) r.DrawTexture(*p, dst, src);
    }
    if (slots_[2].texture) r.DrawTexture(*slots_[2].texture, box);
}

}  // namespace eng
