#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

/// A picture in memory: straight-alpha RGBA pixels, one byte per channel, rows top to bottom.
/// Renderers that draw on a GPU upload it once and keep their copy keyed by the texture's id.
class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint64_t Id() const { return id_; }
    /// The name it was loaded under (a data path), for placeholders and diagnostics.
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    uint8_t* Pixels() { return pixels_.data(); }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint8_t* PixelAt(int x, int y) { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    const uint8_t* PixelAt(int x, int y) const {
        return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    }

    /// Reads a PNG (or any format SDL2_image knows); null when the file is missing or unreadable.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
    /// Converts an SDL surface of any format to RGBA pixels and frees it; null when conversion fails.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string* error = nullptr);
    /// Writes the pixels as PNG; false on failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    uint64_t id_;
    std::string name_;
    std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Pictures by data path, loaded once. A missing picture gives null and one diagnostic line, so the
/// caller can draw its placeholder instead.
class TextureCache {
public:
    static TexturePtr Load(const std::string& dataPath);
    static void Clear();
};

/// A picture named by data path, loaded through the cache when the path is set.
struct TextureSlot {
    std::string path;
    TexturePtr texture;
    void Set(const std::string& p) {
        path = p;
        texture = TextureCache::Load(p);
    }
};

}  // namespace eng
