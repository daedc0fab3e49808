/*
 * Draws a picture, or a labelled placeholder box when its path gave no texture, in a rectangle
 * worked out in local units. Setting the path loads the texture through the shared cache and lays
 * out the file name at once, so Draw only has to choose between the two. GetRect gives size and
 * position for both.
 */
#include "engine/render/Sprite2D.h"

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextDraw.h"

namespace eng {

ENG_REGISTER(Sprite2D, "Sprite2D") {
    c.Prop("texture", &Sprite2D::GetTexturePath, &Sprite2D::SetTexturePath);
    ENG_PROP(centered);
    ENG_PROP(offset);
    ENG_PROP(flipH);
    ENG_PROP(flipV);
    ENG_PROP(regionEnabled);
    c.Prop("regionPosition", &Sprite2D::GetRegionPosition, &Sprite2D::SetRegionPosition);
    c.Prop("regionSize", &Sprite2D::GetRegionSize, &Sprite2D::SetRegionSize);
    ENG_PROP(placeholderSize);
}

void Sprite2D::SetTexturePath(const std::string& path) {
    texturePath_ = path;
    texture_ = TextureCache::Load(path);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the label.
    name_.Set(path.substr(path.find_last_of('/') + 1), 12);
}

void Sprite2D::SetTexture(TexturePtr tex) {
    texture_ = std::move(tex);
    texturePath_ = texture_ ? texture_->Name() : std::string();
}

Rect2 Sprite2D::GetRect() const {
    Vec2 size;
    if (regionEnabled && regionRect.size.x > 0 && regionRect.size.y > 0)
        size = regionRect.size;
    else if (texture_)
        size = {static_cast<double>(texture_->Width()), static_cast<double>(texture_->Height())};
    else
        size = placeholderSize;
    Vec2 pos = offset;
    // A 100 by 60 picture with offset (10, 0) gets its corner at (-40, -30).
    if (centered) pos -= size * 0.5;
    return Rect2(pos, size);
}

void Sprite2D::Draw(Renderer& r) {
    if (!texture_ && texturePath_.empty()) return;
    Rect2 dst = GetRect();
    if (texture_) {
        Rect2 src = regionEnabled ? regionRect : Rect2{};
        r.DrawTexture(*texture_, dst, src, Color{}, flipH, flipV);
        return;
    }
    r.FillRect(dst, kPlaceholderColor);
    r.StrokeRect(dst, Color(1, 1, 1, 1), 2);
    // The picture's file name, so a missing piece of art is easy to spot.
    name_.Draw(r, Rect2(dst.position + Vec2{4, 4}, dst.size), Color(1, 1, 1, 1), HAlign::Left, VAlign::Top);
}

}  // namespace eng
