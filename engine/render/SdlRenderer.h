#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Draws through an SDL_Renderer into a view-sized target texture. Consecutive triangles that use the
/// same picture go out as one SDL_RenderGeometry batch; pictures are uploaded once and kept while
/// they are used. Canvas groups draw into target textures composited with the material; effects an
/// SDL_Renderer cannot express exactly (grey) are approximated with colour modulation.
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

protected:
    void SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                         const Texture* tex) override;
    void PushLayer() override;
    void PopLayer(const Material::Effects& effects, const Rect2& bounds) override;

private:
    struct Cached {
        SDL_Texture* tex;
        uint64_t lastFrame;
    };
    SDL_Texture* Upload(const Texture& t);
    SDL_Texture* LayerTarget(size_t depth);
    void Flush();
    void SetTarget(SDL_Texture* t);

    SDL_Renderer* r_;
    SDL_Texture* view_ = nullptr;
    SDL_Texture* scratch_ = nullptr;  // white silhouettes for additive brightness
    std::vector<SDL_Texture*> layers_;
    size_t depth_ = 0;
    std::unordered_map<uint64_t, Cached> textures_;
    uint64_t frame_ = 0;
    size_t batches_ = 0;
    int premultBlend_ = 0;  // SDL_BlendMode values, 0 when the renderer lacks custom modes
    int keepAlphaBlend_ = 0;

    std::vector<Vertex> batchVerts_;
    std::vector<int> batchIndices_;
    const Texture* batchTex_ = nullptr;
    uint64_t batchTexId_ = 0;
};

}  // namespace eng
