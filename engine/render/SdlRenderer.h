#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Draws through an SDL_Renderer into a view-sized target texture. Consecutive triangles that use the
/// same GPU texture go out as one SDL_RenderGeometry batch. Small pictures (text lines, most sprites)
/// share atlas pages, so labels and parts of different pictures batch together; pictures are
/// uploaded once and kept while they are used.
///
/// Canvas groups: the colour effects other than grey are a per-channel map (Material::Channels), so a
/// top-level group draws its parts straight into the view with the multiplier in their vertex colours
/// and the offset added in one rectangle weighted by the coverage its parts leave in the view's alpha
/// (a group of flat colours only takes the offset in its vertices too); "surfacePos" is a clip
/// rectangle. Fading multiplies each part's alpha, so overlapping parts of a
/// faded group show through each other. Grey, groups inside a layer, and offsets on renderers
/// without custom blend modes (SDL's software renderer) use a layer cleared and composited only in
/// the group's box, where grey is approximated by dimming. An effect group inside a direct one adds
/// only its multiplier and fade.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool Ok() const { return view_ != nullptr; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool ReadFrame(Texture& out) override;
    /// Copies the finished view into the window rectangle dst (window pixels) and presents it.
    void Present(int dstX, int dstY, int dstW, int dstH);
    /// Draw calls (batches) sent in the last frame.
    size_t BatchCount() const { return batches_; }
    /// Groups drawn through a layer in the last frame.
    size_t LayerCount() const { return layerPasses_; }

protected:
    void SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                         const Texture* tex) override;
    void PushLayer(const Material::Effects& effects) override;
    void PopLayer(const Material::Effects& effects, const Rect2& bounds) override;

private:
    /// Where a picture lives on the GPU: its own texture or a region of an atlas page.
    struct Placement {
        SDL_Texture* tex = nullptr;
        int page = -1;
        float u0 = 0, v0 = 0, su = 1, sv = 1;
        uint64_t lastFrame = 0;
    };
    struct Page {
        SDL_Texture* tex = nullptr;
        int cursorX = 0, shelfY = 0, shelfH = 0;
        uint64_t lastFrame = 0;
    };
    struct Batch {
        SDL_Texture* tex = nullptr;
        std::vector<Vertex> verts;
        std::vector<int> indices;
    };
    /// A group drawn with vertex colours; its batches wait until its box is known.
    struct Direct {
        Material::ChannelMap map;
        float mul[4];
        bool defer = false;     // the offset or the clip needs the box first
        bool nested = false;    // an effect group inside one: colours only, composed with the outer
        bool textured = false;  // drew pictures (flat colours take the offset in their vertices)
    };

    const Placement* Place(const Texture& t);
    bool PlaceInAtlas(const Texture& t, Placement& out);
    void DrawBatch(SDL_Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices);
    SDL_Texture* LayerTarget(size_t depth);
    void Flush();
    void SetTarget(SDL_Texture* t);
    void PopDirect(const Material::Effects& e, const Rect2& bounds);
    bool ClipRect(const Material::Effects& e, const Rect2& bounds, int& x0, int& y0, int& x1, int& y1) const;

    SDL_Renderer* r_;
    SDL_Texture* view_ = nullptr;
    SDL_Texture* scratch_ = nullptr;  // white silhouettes for additive brightness
    std::vector<SDL_Texture*> layers_;
    std::vector<std::vector<int>> layerDirty_;  // per layer: the box its last use left to clear
    size_t depth_ = 0;
    std::unordered_map<uint64_t, Placement> textures_;
    std::vector<Page> pages_;
    int pageSize_ = 0;  // 0: no atlas
    std::vector<uint8_t> staging_;
    uint64_t frame_ = 0;
    size_t batches_ = 0;
    size_t layerPasses_ = 0;
    bool viewOpaque_ = true;
    int premultBlend_ = 0;  // SDL_BlendMode values, 0 when the renderer lacks custom modes
    int keepAlphaBlend_ = 0;
    int coverBlend_ = 0;
    int addByCoverBlend_ = 0;

    std::vector<Direct> direct_;
    std::vector<Batch> deferred_;
    size_t deferredUsed_ = 0;

    std::vector<Vertex> batchVerts_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTex_ = nullptr;
};

}  // namespace eng
