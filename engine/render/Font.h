#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

/// The text font: one face that covers Latin and Chinese, found through fontconfig and opened with
/// SDL2_ttf per pixel size. Line pictures are cached (white glyphs, tinted when drawn).
class Fonts {
public:
    /// True when a usable font was found; the first call looks it up and prints one clear line if
    /// there is none (text then draws as boxes).
    static bool Available();
    static const std::string& FontFile();
    /// Width of one line in pixels at the given size.
    static double LineWidth(std::string_view text, int size);
    static double LineHeight(int size);
    /// The picture of one line; outline > 0 gives the outline's picture instead. Null for empty text
    /// or without a font.
    static TexturePtr LineTexture(const std::string& text, int size, int outline = 0);
    /// Splits text into lines at '\n' and, with maxWidth > 0, wraps at spaces or between Chinese
    /// characters so no line is wider than maxWidth (a single word wider than that stays whole).
    static void WrapLines(std::string_view text, int size, double maxWidth, std::vector<std::string>& out);
    /// Number of cached line pictures.
    static size_t CacheSize();
};

/// Decodes UTF-8 into code points (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace eng
