/*
 * Draws the triangle stream with SDL into a view-sized texture, which Present then copies to the
 * window. Consecutive triangles that share a texture collect in one batch, and small pictures
 * share atlas pages so that batches last longer. A group with effects goes one of two ways:
 * directly, with the effects worked into vertex colours and, where needed, its batches held back
 * until it ends, or through a layer texture composited by PopLayer. Whatever changes the target or
 * the blending has to flush first, or waiting triangles would land in the wrong place.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// DrawBatch casts the vertex array to SDL's type. This checks the size alone, so the order of the
// fields has to be kept by hand.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

namespace {
constexpr int kW = static_cast<int>(Renderer::kViewWidth);
constexpr int kH = static_cast<int>(Renderer::kViewHeight);
constexpr uint64_t kEvictFrames = 600;  // pictures unused for ten seconds leave the GPU
constexpr int kPageSize = 2048;
// A full-size page takes 16 MiB at four bytes a pixel, so the atlas stays within 64 MiB.
constexpr size_t kMaxPages = 4;

// Gives null when SDL cannot create the texture.
SDL_Texture* MakeTarget(SDL_Renderer* r) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

uint8_t To8(double x) {
    return static_cast<uint8_t>(Clamp(x, 0, 1) * 255 + 0.5);
}

// Expects a factor from 0 to 1, which keeps the result within a byte; 200 by 0.45 gives 90.
uint8_t Scale8(uint8_t c, float f) {
    return static_cast<uint8_t>(c * f + 0.5f);
}

// The shelf allocator of an atlas page: rows of pictures, a new row when one is full.
bool Fit(int pageSize, int& cursorX, int& shelfY, int& shelfH, int w, int h, int& x, int& y) {
    // On a page of 2048, a picture 100 wide with the cursor at 2000 starts a new row below the
    // tallest picture of the current one. The old row is closed even if the new one then proves
    // too low for h.
    if (cursorX + w > pageSize) {
        shelfY += shelfH;
        cursorX = 0;
        shelfH = 0;
    }
    if (shelfY + h > pageSize) return false;
    x = cursorX;
    y = shelfY;
    cursorX += w;
    shelfH = std::max(shelfH, h);
    return true;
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
    // Leaves the target's colour and takes over the source's alpha, which stamps a group's shape
    // onto a plain rectangle.
    SDL_BlendMode keep =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    // Direct groups: their parts blend as usual but leave what they do not cover in the view's alpha
    // (opaque before, so one minus their coverage after); then the offset is added weighted by the
    // coverage, and the view is made opaque again.
    SDL_BlendMode cover = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Where the parts covered 0.75, the view's alpha is 0.25, so an offset of 0.4 adds 0.3;
    // uncovered pixels get nothing.
    SDL_BlendMode addByCover = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    // SDL reports an unsupported blend mode when it is set, so each is tried on a throwaway
    // texture. A mode that fails is not recorded, and the drawing code tests the recorded values
    // before choosing a path.
    SDL_Texture* probe = MakeTarget(r_);
    if (probe && SDL_SetTextureBlendMode(probe, pm) == 0) premultBlend_ = static_cast<int>(pm);
    if (probe && SDL_SetTextureBlendMode(probe, keep) == 0) keepAlphaBlend_ = static_cast<int>(keep);
    if (probe && SDL_SetTextureBlendMode(probe, cover) == 0 && SDL_SetRenderDrawBlendMode(r_, cover) == 0)
        coverBlend_ = static_cast<int>(cover);
    if (probe) SDL_DestroyTexture(probe);
    if (SDL_SetRenderDrawBlendMode(r_, addByCover) == 0) addByCoverBlend_ = static_cast<int>(addByCover);
    // The trials changed the renderer's own draw mode, so the usual one is put back.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r_, &info) == 0) {
        // SDL gives 0 when it knows no limit, and the preferred page size then stands. Below 512
        // the page size becomes 0, which turns the atlas off.
        int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : kPageSize,
                            info.max_texture_height > 0 ? info.max_texture_height : kPageSize);
        pageSize_ = most >= 512 ? std::min(most, kPageSize) : 0;
    }
}

SdlRenderer::~SdlRenderer() {
    // Pictures in the atlas point at their page's texture, so only those with a negative page own
    // one. Destroying the others here would free a page twice.
    for (auto& [id, p] : textures_)
        if (p.page < 0) SDL_DestroyTexture(p.tex);
    for (Page& p : pages_) SDL_DestroyTexture(p.tex);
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
    layerPasses_ = 0;
    depth_ = 0;
    direct_.clear();
    deferredUsed_ = 0;
    // Direct groups use the view's alpha to record coverage, which works only if it starts out
    // opaque.
    viewOpaque_ = To8(clear.a) == 255;
    SetTarget(view_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, To8(clear.r), To8(clear.g), To8(clear.b), To8(clear.a));
    SDL_RenderClear(r_);
    // Untextured triangles blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // The sweep runs every 120 frames, so an unused picture goes 601 to 720 frames after its last
    // use.
    if (frame_ % 120 == 0) {
        // Pictures of their own go when unused; atlas regions are reused when their page is.
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.page < 0 && frame_ - it->second.lastFrame > kEvictFrames) {
                SDL_DestroyTexture(it->second.tex);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlRenderer::EndFrame() {
    // Groups still open after this are popped with an empty box, so what a layer or a deferring
    // group holds is dropped rather than composited.
    Flush();
    while (!direct_.empty() || depth_ > 0) PopLayer(Material::Effects{}, Rect2{});
}

bool SdlRenderer::PlaceInAtlas(const Texture& t, Placement& out) {
    // One pixel of border repeats the picture's edge, so sampling at its rim matches a picture of
    // its own.
    const int w = t.Width() + 2, h = t.Height() + 2;
    // Large pictures would use up a page quickly. With pages of 2048 the limit is 1024 by 256
    // including the border, and anything larger gets its own texture.
    if (pageSize_ == 0 || w > pageSize_ / 2 || h > pageSize_ / 8) return false;
    int index = -1, x = 0, y = 0;
    auto fit = [&](Page& p) { return Fit(pageSize_, p.cursorX, p.shelfY, p.shelfH, w, h, x, y); };
    for (size_t i = 0; i < pages_.size() && index < 0; ++i)
        if (fit(pages_[i])) index = static_cast<int>(i);
    if (index < 0 && pages_.size() < kMaxPages) {
        SDL_Texture* tex =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            pages_.push_back(Page{tex});
            if (fit(pages_.back())) index = static_cast<int>(pages_.size()) - 1;
        }
    }
    if (index < 0 && !pages_.empty()) {
        // All pages full: start over on the one unused longest, unless this frame drew from each.
        auto oldest = std::min_element(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
            return a.lastFrame < b.lastFrame;
        });
        // A page drawn from in this frame may still be named by waiting batches, so overwriting it
        // would change pictures already submitted.
        if (oldest->lastFrame == frame_) return false;
        int reuse = static_cast<int>(oldest - pages_.begin());
        // The old placements must go before the page is refilled, or their pictures would show
        // whatever replaced them. Forgotten pictures are uploaded again when next drawn.
        std::erase_if(textures_, [reuse](const auto& kv) { return kv.second.page == reuse; });
        *oldest = Page{oldest->tex};
        if (fit(*oldest)) index = reuse;
    }
    if (index < 0) return false;
    staging_.resize(static_cast<size_t>(w) * h * 4);
    for (int yy = 0; yy < h; ++yy) {
        // The clamp makes the first and last rows repeat the picture's edge rows. Across, a
        // picture 10 wide becomes 12: its first pixel again, the ten, and its last again.
        const int sy = std::clamp(yy - 1, 0, t.Height() - 1);
        uint8_t* row = staging_.data() + static_cast<size_t>(yy) * w * 4;
        std::copy_n(t.PixelAt(0, sy), static_cast<size_t>(t.Width()) * 4, row + 4);
        std::copy_n(t.PixelAt(0, sy), 4, row);
        std::copy_n(t.PixelAt(t.Width() - 1, sy), 4, row + (w - 1) * 4);
    }
    Page& page = pages_[index];
    SDL_Rect rect{x, y, w, h};
    if (SDL_UpdateTexture(page.tex, &rect, staging_.data(), w * 4) != 0) return false;
    const float size = static_cast<float>(pageSize_);
    out.tex = page.tex;
    out.page = index;
    // The coordinates skip the border, so a region placed at x 0 on a page of 2048 starts at
    // 1/2048.
    out.u0 = (x + 1) / size;
    out.v0 = (y + 1) / size;
    out.su = t.Width() / size;
    out.sv = t.Height() / size;
    page.lastFrame = frame_;
    return true;
}

// Finds the picture's texture by Id, uploading it on first use. Later calls do not look at the
// pixels again, so a change to them under the same Id is not drawn while the placement lives.
const SdlRenderer::Placement* SdlRenderer::Place(const Texture& t) {
    auto it = textures_.find(t.Id());
    if (it != textures_.end()) {
        it->second.lastFrame = frame_;
        // The page is marked as well as the picture, since reuse is decided by page.
        if (it->second.page >= 0) pages_[it->second.page].lastFrame = frame_;
        return &it->second;
    }
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    Placement p;
    // Any failure to use the atlas, from size to a failed upload, ends in a texture of the
    // picture's own, with coordinates used as given.
    if (!PlaceInAtlas(t, p)) {
        SDL_Texture* tex =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
        if (!tex) return nullptr;
        SDL_UpdateTexture(tex, nullptr, t.Pixels(), t.Width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        p.tex = tex;
    }
    p.lastFrame = frame_;
    return &textures_.emplace(t.Id(), p).first->second;
}

void SdlRenderer::DrawBatch(SDL_Texture* tex, const std::vector<Vertex>& verts,
                            const std::vector<int>& indices) {
    SDL_RenderGeometry(r_, tex, reinterpret_cast<const SDL_Vertex*>(verts.data()),
                       static_cast<int>(verts.size()), indices.data(), static_cast<int>(indices.size()));
    ++batches_;
}

void SdlRenderer::Flush() {
    if (batchIndices_.empty()) return;
    // The outermost direct group decides, because nested ones draw into its batches.
    if (!direct_.empty() && direct_.front().defer) {
        // The list of held batches grows but is not shrunk; deferredUsed_ tells how many belong to
        // the current group. Swapping hands the old buffers back for refilling, which saves
        // allocations.
        if (deferredUsed_ == deferred_.size()) deferred_.emplace_back();
        Batch& b = deferred_[deferredUsed_++];
        b.tex = batchTex_;
        b.verts.swap(batchVerts_);
        b.indices.swap(batchIndices_);
    } else {
        DrawBatch(batchTex_, batchVerts_, batchIndices_);
    }
    batchVerts_.clear();
    batchIndices_.clear();
    batchTex_ = nullptr;
}

void SdlRenderer::SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                                  const Texture* tex) {
    const Placement* p = tex ? Place(*tex) : nullptr;
    SDL_Texture* st = p ? p->tex : nullptr;
    // Batches go out in submission order, so a change of texture ends the current one. Pictures on
    // the same atlas page do not.
    if (!batchIndices_.empty() && st != batchTex_) Flush();
    if (batchVerts_.size() + verts.size() > 60000) Flush();
    batchTex_ = st;
    // Taken after the flushes, since they empty the batch and the new indices must count from what
    // is left.
    const int base = static_cast<int>(batchVerts_.size());
    const bool atlas = p && p->page >= 0;
    const float* mul = nullptr;
    if (!direct_.empty()) {
        // The innermost entry already holds the product of all enclosing multipliers. The textured
        // mark goes to the outermost, which adds the offsets when it ends.
        mul = direct_.back().mul;
        if (tex) direct_.front().textured = true;
    }
    for (const Vertex& v : verts) {
        Vertex o = v;
        if (atlas) {
            // Clamped to the region, as a picture of its own clamps at its edges.
            o.u = p->u0 + std::clamp(v.u, 0.0f, 1.0f) * p->su;
            o.v = p->v0 + std::clamp(v.v, 0.0f, 1.0f) * p->sv;
        }
        if (mul) {
            o.r = Scale8(o.r, mul[0]);
            o.g = Scale8(o.g, mul[1]);
            o.b = Scale8(o.b, mul[2]);
            o.a = Scale8(o.a, mul[3]);
        }
        batchVerts_.push_back(o);
    }
    for (int i : indices) batchIndices_.push_back(base + i);
}

SDL_Texture* SdlRenderer::LayerTarget(size_t depth) {
    if (layers_.size() < depth) {
        layers_.resize(depth, nullptr);
        layerDirty_.resize(depth);
    }
    // Depth counts from 1, so the first layer is at index 0. Layers are created on first use and
    // kept for later groups and frames.
    SDL_Texture*& t = layers_[depth - 1];
    if (!t) {
        t = MakeTarget(r_);
        if (t) {
            // Cleared once; afterwards each use clears only the box it drew into.
            SetTarget(t);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
            SDL_RenderClear(r_);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        }
    }
    return t;
}

// Chooses between drawing directly and through a layer, and must record the choice so that
// PopLayer can undo the same one.
void SdlRenderer::PushLayer(const Material::Effects& e) {
    Material::ChannelMap map = Material::Channels(e);
    if (!direct_.empty()) {
        // Inside a direct group: this group's colours compose with it; its offsets are not drawn.
        Direct d = direct_.back();
        // A multiplier cannot mix channels into grey, so full grey is shown as a dimming to 0.7.
        const double grey = 1 - 0.3 * e.mimling;
        for (int i = 0; i < 3; ++i) d.mul[i] *= static_cast<float>(map.mul[i] * grey);
        d.mul[3] *= static_cast<float>(e.alpha);
        // Marks the entry so that PopDirect just removes it and leaves the batches to the
        // outermost group.
        d.nested = true;
        direct_.push_back(d);
        return;
    }
    const bool offsets = map.HasAdd();
    // Going direct takes an outermost group on an opaque view without grey and, if there are
    // offsets, both custom blend modes. Anything else needs a layer.
    if (depth_ == 0 && viewOpaque_ && e.mimling <= 0 && (!offsets || (coverBlend_ && addByCoverBlend_))) {
        Direct d{map,
                 {static_cast<float>(map.mul[0]), static_cast<float>(map.mul[1]),
                  static_cast<float>(map.mul[2]), static_cast<float>(e.alpha)}};
        // Offsets need the finished coverage and a cut needs the finished box, and both are known
        // only when the group ends. A plain darkening or fade has neither, so it goes straight
        // into the running batch.
        d.defer = offsets || e.surfacePos < 1;
        // Flushed before the push, or triangles from before the group would be held back with it.
        if (d.defer) Flush();
        direct_.push_back(d);
        return;
    }
    // The waiting triangles belong to the target below.
    Flush();
    ++layerPasses_;
    ++depth_;
    SDL_Texture* t = LayerTarget(depth_);
    SetTarget(t);
    std::vector<int>& dirty = layerDirty_[depth_ - 1];
    // The box left by the layer's last use is wiped now; an empty list means the layer is clean.
    // Blending is off because a transparent fill would otherwise change nothing.
    if (dirty.size() == 4) {
        SDL_Rect rect{dirty[0], dirty[1], dirty[2], dirty[3]};
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderFillRect(r_, &rect);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        dirty.clear();
    }
}

// Turns the group's box into whole pixels within the view, with x1 and y1 exclusive, and returns
// false when nothing is left to draw. The extra pixel on each side takes in soft rims. A box from
// 100 with height 200 and surfacePos 0.5 ends at the ceiling of 199.5, so row 199 is the last one
// drawn.
bool SdlRenderer::ClipRect(const Material::Effects& e, const Rect2& bounds, int& x0, int& y0, int& x1,
                           int& y1) const {
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return false;
    auto fl = [](double v) { return std::floor(v); };
    auto ce = [](double v) { return std::ceil(v); };
    x0 = PixelClamp(bounds.position.x - 1, 0, kW, fl);
    y0 = PixelClamp(bounds.position.y - 1, 0, kH, fl);
    x1 = PixelClamp(bounds.End().x + 1, 0, kW, ce);
    y1 = PixelClamp(bounds.End().y + 1, 0, kH, ce);
    // Rising from the ground: rows whose centre lies below this line of the box are not drawn.
    if (e.surfacePos < 1)
        y1 = std::min(y1, PixelClamp(bounds.position.y + e.surfacePos * bounds.size.y - 0.5, 0, kH, ce));
    return x1 > x0 && y1 > y0;
}

void SdlRenderer::PopDirect(const Material::Effects& e, const Rect2& bounds) {
    // Flushed while the group is still on the stack, so that its last batch joins the held ones.
    Flush();
    const Direct d = direct_.back();
    direct_.pop_back();
    // A nested group's batches wait for the outermost one, and a group that did not defer has been
    // drawn already.
    if (d.nested || !d.defer) return;
    int x0, y0, x1, y1;
    if (ClipRect(e, bounds, x0, y0, x1, y1)) {
        SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        const bool clip = e.surfacePos < 1;
        // Flat colours are mapped exactly in their vertices; the rectangles are for pictures.
        const bool offsets = d.map.HasAdd() && d.textured;
        if (d.map.HasAdd() && !d.textured) {
            uint8_t add[3] = {To8(d.map.add[0]), To8(d.map.add[1]), To8(d.map.add[2])};
            for (size_t i = 0; i < deferredUsed_; ++i)
                for (Vertex& v : deferred_[i].verts) {
                    // The multiplier was applied on submission, so only the offset is missing.
                    // White under full cold has blue 204 plus 89, which stops at 255.
                    v.r = static_cast<uint8_t>(std::min(255, v.r + add[0]));
                    v.g = static_cast<uint8_t>(std::min(255, v.g + add[1]));
                    v.b = static_cast<uint8_t>(std::min(255, v.b + add[2]));
                }
        }
        if (clip) SDL_RenderSetClipRect(r_, &rect);
        // SDL takes the blend mode from the texture for pictures and from the renderer for flat
        // triangles, so both cases have to be set.
        auto blend = [this](SDL_Texture* tex, SDL_BlendMode mode) {
            if (tex)
                SDL_SetTextureBlendMode(tex, mode);
            else
                SDL_SetRenderDrawBlendMode(r_, mode);
        };
        for (size_t i = 0; i < deferredUsed_; ++i) {
            SDL_Texture* tex = deferred_[i].tex;
            if (offsets) blend(tex, static_cast<SDL_BlendMode>(coverBlend_));
            DrawBatch(tex, deferred_[i].verts, deferred_[i].indices);
            // Restored after each batch because an atlas page also serves pictures outside this
            // group.
            if (offsets) blend(tex, SDL_BLENDMODE_BLEND);
        }
        if (offsets) {
            SDL_SetRenderDrawBlendMode(r_, static_cast<SDL_BlendMode>(addByCoverBlend_));
            // The alpha of 255 is what makes the view opaque again, as the next direct group
            // expects.
            SDL_SetRenderDrawColor(r_, To8(d.map.add[0]), To8(d.map.add[1]), To8(d.map.add[2]), 255);
            SDL_RenderFillRect(r_, &rect);
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        }
        if (clip) SDL_RenderSetClipRect(r_, nullptr);
    }
    for (size_t i = 0; i < deferredUsed_; ++i) {
        deferred_[i].verts.clear();
        deferred_[i].indices.clear();
    }
    deferredUsed_ = 0;
}

void SdlRenderer::PopLayer(const Material::Effects& e, const Rect2& bounds) {
    // Groups opened inside a direct one are direct too, so any entry here means the innermost
    // group is direct.
    if (!direct_.empty()) return PopDirect(e, bounds);
    Flush();
    if (depth_ == 0) return;
    SDL_Texture* layer = layers_[depth_ - 1];
    std::vector<int>& dirty = layerDirty_[depth_ - 1];
    --depth_;
    SDL_Texture* below = depth_ == 0 ? view_ : layers_[depth_ - 1];
    SetTarget(below);
    if (!layer) return;
    int x0, y0, x1, y1;
    // The box to wipe later ignores surfacePos, because the hidden rows were drawn into the layer
    // all the same.
    Material::Effects whole;
    if (ClipRect(whole, bounds, x0, y0, x1, y1)) dirty = {x0, y0, x1 - x0, y1 - y0};
    if (!ClipRect(e, bounds, x0, y0, x1, y1)) return;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};

    // Colour effects as one multiplier: what the material does to white, with grey as a dimming.
    Material::Effects tint = e;
    // Brightness and cover are left to the additive pass below, and alpha to the modulation. Full
    // cold turns white into 0.45, 0.75 and 1, which become the multipliers. White has no colour to
    // lose, so grey would not show in m and is applied as its own factor.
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
            // White with no alpha: the copy below then brings in the layer's alpha alone, giving a
            // white picture of the group's shape.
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
            // Cover counts for 0.3 of full white, so cover 1 with bright 0.2 adds at strength 0.5,
            // scaled by the group's alpha.
            SDL_SetTextureAlphaMod(scratch_, To8(std::min(1.0, bright) * a));
            SDL_RenderCopy(r_, scratch_, &rect, &rect);
        } else {
            // Without that blend mode the layer is added to itself, which brightens light parts
            // more than dark ones.
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(layer, To8(bright), To8(bright), To8(bright));
            SDL_SetTextureAlphaMod(layer, To8(a));
            SDL_RenderCopy(r_, layer, &rect, &rect);
        }
    }
    // The modulation stays with the texture, so it is reset for the layer's next use.
    SDL_SetTextureColorMod(layer, 255, 255, 255);
    SDL_SetTextureAlphaMod(layer, 255);
}

bool SdlRenderer::ReadFrame(Texture& out) {
    // The caller supplies a picture already of the view's size, as the pixels are written straight
    // into it.
    if (!view_ || out.Width() != kW || out.Height() != kH) return false;
    Flush();
    SetTarget(view_);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Pixels(), kW * 4) == 0;
    return ok;
}

void SdlRenderer::Present(int dstX, int dstY, int dstW, int dstH) {
    Flush();
    // A null target is the window itself. BeginFrame selects the view again.
    SetTarget(nullptr);
    // Bars around the view are black; a view that fills the window needs no clearing.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r_, &outW, &outH);
    if (dstX > 0 || dstY > 0 || dstX + dstW < outW || dstY + dstH < outH) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
    }
    SDL_Rect dst{dstX, dstY, dstW, dstH};
    // Copied without blending, so the view's alpha has no effect on the window.
    SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r_, view_, nullptr, &dst);
    SDL_SetTextureBlendMode(view_, SDL_BLENDMODE_BLEND);
    SDL_RenderPresent(r_);
}

}  // namespace eng
