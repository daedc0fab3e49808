#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Renderer;

/// Draws one line of text with its top-left corner at pos (local units of the renderer's transform).
/// Without a font each character is drawn as an outlined box, so layouts stay visible.
void DrawTextLine(Renderer& r, const std::string& text, Vec2 pos, int size, Color color, int outline = 0,
                  Color outlineColor = Color(0, 0, 0, 1));

}  // namespace eng
