#pragma once
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer;

enum class HAlign { Left = 0, Center = 1, Right = 2 };
ENG_ENUM(HAlign, Left, Center, Right)
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };
ENG_ENUM(VAlign, Top, Center, Bottom)

/// Draws one line of text with its top-left corner at pos (local units of the renderer's transform).
/// Without a font each character is drawn as an outlined box, so layouts stay visible.
void DrawTextLine(Renderer& r, const std::string& text, Vec2 pos, int size, Color color, int outline = 0,
                  Color outlineColor = Color(0, 0, 0, 1));

/// Text laid out once: lines (wrapped at wrapWidth when > 0), their widths and pictures. Set() only
/// redoes the work when the text or its settings change, so drawing it every frame costs no layout,
/// no measuring and no allocation.
class CachedText {
public:
    void Set(const std::string& text, int size, int outline = 0, double wrapWidth = 0);
    const std::vector<std::string>& Lines() const { return lines_; }
    /// Size of the whole block in pixels (outline included).
    Vec2 Size() const { return size_; }
    void Draw(Renderer& r, const Rect2& box, Color color, HAlign h, VAlign v,
              Color outlineColor = Color(0, 0, 0, 1)) const;

private:
    std::string text_;
    int fontSize_ = -1;
    int outline_ = 0;
    double wrap_ = 0;
    std::vector<std::string> lines_;
    std::vector<double> widths_;
    std::vector<TexturePtr> fills_;
    std::vector<TexturePtr> outlines_;
    double lineHeight_ = 0;
    Vec2 size_{};
};

}  // namespace eng
