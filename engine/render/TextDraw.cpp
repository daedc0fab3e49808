#include "engine/render/TextDraw.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace eng {

void DrawTextLine(Renderer& r, const std::string& text, Vec2 pos, int size, Color color, int outline,
                  Color outlineColor) {
    if (text.empty()) return;
    if (!Fonts::Available()) {
        double w = size * 0.6, h = size;
        size_t n = DecodeUtf8(text).size();
        for (size_t i = 0; i < n; ++i)
            r.StrokeRect(Rect2(pos.x + i * w + 1, pos.y + 1, w - 2, h - 2), color, 1);
        return;
    }
    if (outline > 0) {
        if (TexturePtr o = Fonts::LineTexture(text, size, outline))
            r.DrawTexture(*o, Rect2(pos.x - outline, pos.y - outline, o->Width(), o->Height()), {},
                          outlineColor);
    }
    if (TexturePtr t = Fonts::LineTexture(text, size, 0))
        r.DrawTexture(*t, Rect2(pos.x, pos.y, t->Width(), t->Height()), {}, color);
}

}  // namespace eng
