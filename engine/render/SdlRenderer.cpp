#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

namespace {
constexpr int kW = static_cast<int>(Renderer::kViewWidth);
constexpr int kH = static_cast<int>(Renderer::kViewHeight);
constexpr uint64_t kEvictFrames = 600;  // pictures unused for ten seconds leave the GPU

SDL_Texture* MakeTarget(SDL_Renderer* r) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

uint8_t To8(double x) {
    return static_cast<uint8_t>(Clamp(x, 0, 1) * 255 + 0.5);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : r_(renderer) {
    view_ = MakeTarget(r_);
    if (!view_) {
        LogLine(std::string("render: no render target texture: ") + SDL_GetError());
        return;
    }
    // Layers hold premultiplied colour (they start transparent), so they are composited with
    // "one, one minus source alpha". Renderers without custom blend modes fall back to plain blending.
    SDL_BlendMode pm = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_BlendMode keep =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    SDL_Texture* probe = MakeTarget(r_);
    if (probe && SDL_SetTextureBlendMode(probe, pm) == 0) premultBlend_ = static_cast<int>(pm);
    if (probe && SDL_SetTextureBlendMode(probe, keep) == 0) keepAlphaBlend_ = static_cast<int>(keep);
    if (probe) SDL_DestroyTexture(probe);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, c] : textures_) SDL_DestroyTexture(c.tex);
    for (SDL_Texture* t : layers_)
        if (t) SDL_DestroyTexture(t);
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (view_) SDL_DestroyTexture(view_);
}

void SdlRenderer::SetTarget(SDL_Texture* t) {
    SDL_SetRenderTarget(r_, t);
}

void SdlRenderer::BeginFrame(Color clear) {
    ResetFrameState();
    ++frame_;
    batches_ = 0;
    depth_ = 0;
    SetTarget(view_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, To8(clear.r), To8(clear.g), To8(clear.b), To8(clear.a));
    SDL_RenderClear(r_);
    // Untextured triangles blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (frame_ % 120 == 0) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.lastFrame > kEvictFrames) {
                SDL_DestroyTexture(it->second.tex);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlRenderer::EndFrame() {
    Flush();
    while (depth_ > 0) PopLayer(Material::Effects{}, Rect2{});
}

SDL_Texture* SdlRenderer::Upload(const Texture& t) {
    auto it = textures_.find(t.Id());
    if (it != textures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.tex;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, t.Pixels(), t.Width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    textures_.emplace(t.Id(), Cached{tex, frame_});
    return tex;
}

void SdlRenderer::Flush() {
    if (batchIndices_.empty()) return;
    SDL_Texture* tex = batchTex_ ? Upload(*batchTex_) : nullptr;
    SDL_RenderGeometry(r_, tex, reinterpret_cast<const SDL_Vertex*>(batchVerts_.data()),
                       static_cast<int>(batchVerts_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++batches_;
    batchVerts_.clear();
    batchIndices_.clear();
    batchTex_ = nullptr;
    batchTexId_ = 0;
}

void SdlRenderer::SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                                  const Texture* tex) {
    uint64_t id = tex ? tex->Id() : 0;
    if (!batchIndices_.empty() && id != batchTexId_) Flush();
    if (batchVerts_.size() + verts.size() > 60000) Flush();
    batchTex_ = tex;
    batchTexId_ = id;
    int base = static_cast<int>(batchVerts_.size());
    batchVerts_.insert(batchVerts_.end(), verts.begin(), verts.end());
    for (int i : indices) batchIndices_.push_back(base + i);
}

SDL_Texture* SdlRenderer::LayerTarget(size_t depth) {
    if (layers_.size() < depth) layers_.resize(depth, nullptr);
    SDL_Texture*& t = layers_[depth - 1];
    if (!t) t = MakeTarget(r_);
    return t;
}

void SdlRenderer::PushLayer() {
    Flush();
    ++depth_;
    SDL_Texture* t = LayerTarget(depth_);
    SetTarget(t);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::PopLayer(const Material::Effects& e, const Rect2& bounds) {
    Flush();
    if (depth_ == 0) return;
    SDL_Texture* layer = layers_[depth_ - 1];
    --depth_;
    SDL_Texture* below = depth_ == 0 ? view_ : layers_[depth_ - 1];
    SetTarget(below);
    if (!layer || bounds.size.x <= 0 || bounds.size.y <= 0) return;
    auto fl = [](double v) { return std::floor(v); };
    auto ce = [](double v) { return std::ceil(v); };
    int x0 = PixelClamp(bounds.position.x - 1, 0, kW, fl);
    int y0 = PixelClamp(bounds.position.y - 1, 0, kH, fl);
    int x1 = PixelClamp(bounds.End().x + 1, 0, kW, ce);
    double cut = bounds.position.y + e.surfacePos * bounds.size.y;
    int y1 = PixelClamp(e.surfacePos >= 1 ? bounds.End().y + 1 : cut, 0, kH, ce);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};

    // Colour effects as one multiplier: what the material does to white, with grey as a dimming.
    Material::Effects tint = e;
    tint.bright = 0;
    tint.cover = 0;
    tint.alpha = 1;
    Color m = Material::Apply(tint, Color(1, 1, 1, 1));
    double grey = 1 - 0.3 * e.mimling;
    double a = e.alpha;
    SDL_SetTextureBlendMode(layer,
                            premultBlend_ ? static_cast<SDL_BlendMode>(premultBlend_) : SDL_BLENDMODE_BLEND);
    // Premultiplied colour scales with the alpha factor too.
    SDL_SetTextureColorMod(layer, To8(m.r * grey * a), To8(m.g * grey * a), To8(m.b * grey * a));
    SDL_SetTextureAlphaMod(layer, To8(a));
    SDL_RenderCopy(r_, layer, &rect, &rect);

    double bright = e.bright + 0.3 * e.cover;
    if (bright > 0) {
        if (keepAlphaBlend_) {
            // A white silhouette of the group, added on top at the given strength.
            if (!scratch_) scratch_ = MakeTarget(r_);
            SetTarget(scratch_);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, 255, 255, 255, 0);
            SDL_RenderFillRect(r_, &rect);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(layer, static_cast<SDL_BlendMode>(keepAlphaBlend_));
            SDL_SetTextureColorMod(layer, 255, 255, 255);
            SDL_SetTextureAlphaMod(layer, 255);
            SDL_RenderCopy(r_, layer, &rect, &rect);
            SetTarget(below);
            SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(scratch_, 255, 255, 255);
            SDL_SetTextureAlphaMod(scratch_, To8(std::min(1.0, bright) * a));
            SDL_RenderCopy(r_, scratch_, &rect, &rect);
        } else {
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(layer, To8(bright), To8(bright), To8(bright));
            SDL_SetTextureAlphaMod(layer, To8(a));
            SDL_RenderCopy(r_, layer, &rect, &rect);
        }
    }
    SDL_SetTextureColorMod(layer, 255, 255, 255);
    SDL_SetTextureAlphaMod(layer, 255);
}

bool SdlRenderer::ReadFrame(Texture& out) {
    if (!view_ || out.Width() != kW || out.Height() != kH) return false;
    Flush();
    SetTarget(view_);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Pixels(), kW * 4) == 0;
    return ok;
}

void SdlRenderer::Present(int dstX, int dstY, int dstW, int dstH) {
    Flush();
    SetTarget(nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_Rect dst{dstX, dstY, dstW, dstH};
    SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r_, view_, nullptr, &dst);
    SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_BLEND);
    SDL_RenderPresent(r_);
}

}  // namespace eng
