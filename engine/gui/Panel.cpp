/*
 * Paints a rounded box and a picture fitted to its control. TextureRect can get its picture by
 * path or as a ready texture; Draw then picks a destination rectangle from the stretch mode, or
 * falls back to a labelled placeholder.
 */
#include "engine/gui/Panel.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/TextDraw.h"

namespace eng {

ENG_REGISTER(Panel, "Panel") {
    ENG_PROP(backgroundColor);
    ENG_PROP(borderColor);
    ENG_PROP(borderWidth);
    ENG_PROP(cornerRadius);
}

ENG_REGISTER(TextureRect, "TextureRect") {
    c.Prop("texture", &TextureRect::GetTexturePath, &TextureRect::SetTexturePath);
    ENG_PROP(stretchMode);
    ENG_PROP(flipH);
    ENG_PROP(flipV);
}

void Panel::Draw(Renderer& r) {
    Rect2 box(Vec2{}, size);
    r.FillRoundedRect(box, cornerRadius, backgroundColor);
    if (borderWidth > 0) r.StrokeRoundedRect(box, cornerRadius, borderColor, borderWidth);
}

void TextureRect::SetTexturePath(const std::string& p) {
    path_ = p;
    texture_ = TextureCache::Load(p);
    // Keeps the part after the last slash: "ui/hero.png" gives "hero.png". With no slash, npos + 1
    // wraps to 0 and the whole string is kept.
    name_.Set(p.substr(p.find_last_of('/') + 1), 12);
}

void TextureRect::SetTexture(TexturePtr t) {
    texture_ = std::move(t);
    // Reads texture_ because t has been moved from. A null texture empties the path, so Draw shows
    // nothing instead of the placeholder.
    path_ = texture_ ? texture_->Name() : std::string();
}

Vec2 TextureRect::GetMinimumSize() const {
    // The two scaling modes adapt to whatever size they get and so ask for none; the others need
    // room for the full picture.
    if (texture_ && stretchMode != StretchMode::Scale && stretchMode != StretchMode::KeepAspectCentered)
        return {static_cast<double>(texture_->Width()), static_cast<double>(texture_->Height())};
    return {};
}

void TextureRect::Draw(Renderer& r) {
    Rect2 box(Vec2{}, size);
    if (!texture_) {
        // No path means no picture was wanted; a path without a texture means loading failed,
        // which is made visible.
        if (path_.empty()) return;
        r.FillRect(box, Sprite2D::kPlaceholderColor);
        r.StrokeRect(box, Color(1, 1, 1, 1), 2);
        name_.Draw(r, Rect2(Vec2{4, 4}, size), Color(1, 1, 1, 1), HAlign::Left, VAlign::Top);
        return;
    }
    Vec2 ts{static_cast<double>(texture_->Width()), static_cast<double>(texture_->Height())};
    Rect2 dst = box;
    switch (stretchMode) {
        case StretchMode::Scale:
            break;
        case StretchMode::Keep:
            dst = Rect2(Vec2{}, ts);
            break;
        case StretchMode::KeepCentered:
            // A picture larger than the control gets a negative offset and overhangs evenly: 140
            // wide in 100 starts at -20.
            dst = Rect2((size - ts) * 0.5, ts);
            break;
        case StretchMode::KeepAspectCentered: {
            // The smaller ratio fits both ways: a 200x100 picture in a 100x100 box scales by 0.5
            // to 100x50, placed at y = 25. A picture without width or height scales to 0.
            double s = std::min(ts.x > 0 ? size.x / ts.x : 0, ts.y > 0 ? size.y / ts.y : 0);
            dst = Rect2((size - ts * s) * 0.5, ts * s);
            break;
        }
    }
    r.DrawTexture(*texture_, dst, {}, Color{}, flipH, flipV);
}

}  // namespace eng
