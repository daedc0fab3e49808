/*
 * Converts between UTF-8 and code points, and measures, wraps and renders single lines of text
 * with one system font. The font work shares the FontStore that Store returns: Available finds the
 * font once, Face opens it per size and outline, and LineWidth, LineHeight and LineTexture use
 * those faces. WrapLines builds on LineWidth, and LineTexture caches its results by size, outline
 * and text. Without a usable font, measuring falls back to estimates and LineTexture returns null
 * for text it has not cached.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

// Malformed input does not stop decoding: a bad lead byte, a cut-off sequence or a wrong
// continuation byte gives U+FFFD, and decoding resumes one byte later.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte's payload bits come first, then six bits per continuation byte: E6 B5 8B
        // builds up as 6, 0x1B5, 0x6D4B.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so in E6 41 42 the A and B survive.
        i += ok ? len : 1;
    }
    return out;
}

// The value's range sets the byte count, from one to four; U+00E9 becomes C3 A9.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

struct FontStore {
    bool looked = false;
    bool ok = false;
    std::string file;
    int index = 0;
    std::map<std::pair<int, int>, TTF_Font*> faces;  // (size, outline)
    struct Entry {
        TexturePtr tex;
        uint64_t lastUse;
    };
    std::unordered_map<std::string, Entry> lines;
    uint64_t useClock = 0;

    // Faces have to be closed before TTF_Quit shuts the library down, which fixes the order here.
    ~FontStore() {
        lines.clear();
        for (auto& [k, f] : faces) TTF_CloseFont(f);
        if (ok) TTF_Quit();
    }
};

FontStore& Store() {
    static FontStore s;
    return s;
}

// Asks fontconfig for a face with both Latin and Chinese glyphs, preferring WenQuanYi Micro Hei.
bool FindFont(std::string& file, int& index) {
    if (!FcInit()) return false;
    const char* patterns[] = {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn", ":lang=zh-tw"};
    bool found = false;
    for (const char* text : patterns) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(text));
        if (!pat) continue;
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcPatternDestroy(pat);
        if (!match) continue;
        FcChar8* path = nullptr;
        FcCharSet* cs = nullptr;
        int idx = 0;
        // FcFontMatch returns the closest font even if it misses the request, so the glyphs are
        // checked before the match is accepted.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 'A') &&
            FcCharSetHasChar(cs, 0x6D4B) /* 测 */) {
            FcPatternGetInteger(match, FC_INDEX, 0, &idx);
            // path points into match, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
            index = idx;
            found = true;
        }
        FcPatternDestroy(match);
        if (found) break;
    }
    // The face is looked up once per run; release fontconfig's configuration and caches afterwards.
    FcFini();
    return found;
}

// Returned faces belong to the store, which closes them at exit; callers must not close them.
TTF_Font* Face(int size, int outline) {
    FontStore& s = Store();
    if (!Fonts::Available()) return nullptr;
    size = std::clamp(size, 1, 512);
    // The outline is a setting of the open font, so each pair of size and outline has its own
    // handle. Sizes are clamped first, so 0 and 1 share a face.
    auto key = std::make_pair(size, outline);
    if (auto it = s.faces.find(key); it != s.faces.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(s.file.c_str(), size, s.index);
    if (!f) {
        LogLine(std::string("text: could not open font '") + s.file + "': " + TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    s.faces.emplace(key, f);
    return f;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

}  // namespace

bool Fonts::Available() {
    FontStore& s = Store();
    if (s.looked) return s.ok;
    // Set before the search, so a failure is logged once and later calls return false at once.
    s.looked = true;
    if (!FindFont(s.file, s.index)) {
        LogLine(
            "text: no font covering Latin and Chinese was found through fontconfig; install "
            "fonts-wqy-microhei (text is drawn as boxes)");
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        LogLine(std::string("text: SDL2_ttf could not start: ") + TTF_GetError());
        return false;
    }
    s.ok = true;
    return true;
}

const std::string& Fonts::FontFile() {
    // Called for its side effect of filling in the file; the path stays empty when no font was
    // found.
    Available();
    return Store().file;
}

double Fonts::LineWidth(std::string_view text, int size) {
    if (text.empty()) return 0;
    TTF_Font* f = Face(size, 0);
    // The estimate is 0.6 of the size per code point: five characters at size 20 give 60.
    if (!f) return DecodeUtf8(text).size() * size * 0.6;
    int w = 0, h = 0;
    // A string_view need not end in a null byte, which the C call relies on, hence the copy.
    std::string t(text);
    if (TTF_SizeUTF8(f, t.c_str(), &w, &h) != 0) return 0;
    return w;
}

double Fonts::LineHeight(int size) {
    TTF_Font* f = Face(size, 0);
    if (!f) return size * 1.2;
    return TTF_FontLineSkip(f);
}

TexturePtr Fonts::LineTexture(const std::string& text, int size, int outline) {
    if (text.empty()) return nullptr;
    FontStore& s = Store();
    // The numbers lead and hold no colon, so text containing colons cannot clash with another key.
    std::string key = std::to_string(size) + ":" + std::to_string(outline) + ":" + text;
    ++s.useClock;
    if (auto it = s.lines.find(key); it != s.lines.end()) {
        it->second.lastUse = s.useClock;
        return it->second.tex;
    }
    TTF_Font* f = Face(size, outline);
    if (!f) return nullptr;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return nullptr;
    auto tex = Texture::FromSurface(raw);
    if (!tex) return nullptr;
    tex->SetName(text);
    // Bounded cache: when full, the least recently used half goes (labels in use hold their own copy).
    constexpr size_t kMax = 2048;
    if (s.lines.size() >= kMax) {
        // The clock advances on each call that gets here and marks at most one entry, so the
        // stamps are distinct. With 2048 entries the median sits at index 1024, so 1025 entries go
        // and 1023 stay.
        std::vector<uint64_t> uses;
        uses.reserve(s.lines.size());
        for (auto& [k, e] : s.lines) uses.push_back(e.lastUse);
        std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
        uint64_t median = uses[uses.size() / 2];
        std::erase_if(s.lines, [median](const auto& kv) { return kv.second.lastUse <= median; });
    }
    s.lines.emplace(std::move(key), FontStore::Entry{tex, s.useClock});
    return tex;
}

void Fonts::WrapLines(std::string_view text, int size, double maxWidth, std::vector<std::string>& out) {
    out.clear();
    size_t start = 0;
    // The <= lets a trailing newline yield a final empty line, and empty text one empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (maxWidth <= 0 || LineWidth(para, size) <= maxWidth) {
            out.emplace_back(para);
        } else {
            // Break points: after a space, or before and after a Chinese character.
            std::u32string cps = DecodeUtf8(para);
            std::u32string line;
            size_t i = 0;
            while (i < cps.size()) {
                size_t j = i;
                if (IsCjk(cps[i])) {
                    j = i + 1;
                } else {
                    while (j < cps.size() && !IsCjk(cps[j]) && cps[j] != U' ') ++j;
                    while (j < cps.size() && cps[j] == U' ') ++j;
                    if (j == i) j = i + 1;
                }
                std::u32string token = cps.substr(i, j - i);
                std::u32string trial = line + token;
                // Trailing spaces do not count towards the width, so a word that fits is not
                // pushed down by the space after it.
                std::u32string trimmed = trial;
                while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
                // An empty line accepts any token, so one wider than maxWidth stays whole on its
                // own line. If "ab" fits and "ab cd" does not, "ab" is output and "cd" starts the
                // next line.
                if (!line.empty() && LineWidth(EncodeUtf8(trimmed), size) > maxWidth) {
                    while (!line.empty() && line.back() == U' ') line.pop_back();
                    out.push_back(EncodeUtf8(line));
                    line = token;
                } else {
                    line = trial;
                }
                i = j;
            }
            while (!line.empty() && line.back() == U' ') line.pop_back();
            out.push_back(EncodeUtf8(line));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

size_t Fonts::CacheSize() {
    return Store().lines.size();
}

}  // namespace eng
