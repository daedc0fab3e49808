/*
 * Turns image files into RGBA pixel buffers and back through SDL, and shares loaded pictures by
 * data path. TextureCache::Load resolves the path, decodes the file by way of LoadFile and
 * FromSurface, and keeps the result, null included, until Clear.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"

namespace eng {

namespace {
// Ids are not reused when a texture is freed, so a copy keyed by id cannot be mistaken for a later
// picture's.
std::atomic<uint64_t> g_nextTextureId{1};

void EnsureImageInit() {
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}
}  // namespace

// Negative sizes become 0. The buffer size relies on width_ and height_ being declared before
// pixels_; 4 by 3 gives 48 zero bytes, which is transparent black.
Texture::Texture(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      id_(g_nextTextureId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string* error) {
    EnsureImageInit();
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return FromSurface(raw, error);
}

// Takes ownership of raw and frees it whether or not the conversion works, so callers must not use
// it afterwards.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* raw, std::string* error) {
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // SDL may pad its rows (pitch), while the texture's are packed, so each row is copied on its
    // own.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(tex->PixelAt(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    EnsureImageInit();
    // The surface borrows the pixels without copying them, and freeing it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_,
                                                        32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

namespace {
std::unordered_map<std::string, TexturePtr>& Cache() {
    static std::unordered_map<std::string, TexturePtr> cache;
    return cache;
}
}  // namespace

TexturePtr TextureCache::Load(const std::string& dataPath) {
    if (dataPath.empty()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(dataPath); it != cache.end()) return it->second;
    std::string error;
    // The empty extension keeps Resolve from adding its default ".json".
    std::filesystem::path file = Paths::Resolve(dataPath, "");
    TexturePtr tex;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        tex = Texture::LoadFile(file, &error);
        if (!tex) LogLine("picture '" + dataPath + "' could not be read: " + error);
    } else {
        LogLine("picture '" + dataPath + "' not found; drawing a placeholder");
    }
    if (tex) tex->SetName(dataPath);
    // A missing picture is remembered too, so the diagnostic is printed once.
    cache.emplace(dataPath, tex);
    return tex;
}

// Textures held elsewhere live on; remembered misses are forgotten, so the next Load looks on disk
// again.
void TextureCache::Clear() {
    Cache().clear();
}

}  // namespace eng
