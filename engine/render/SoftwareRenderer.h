#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

/// Draws into a pixel buffer in memory: used by tests, screenshots without a window, and as the
/// reference for what the material parameters do. Buffers are premultiplied RGBA.
class SoftwareRenderer final : public Renderer {
public:
    SoftwareRenderer(int width = static_cast<int>(kViewWidth), int height = static_cast<int>(kViewHeight));

    void BeginFrame(Color clear) override;
    void EndFrame() override {}
    bool ReadFrame(Texture& out) override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The straight-alpha colour of one pixel of the current frame.
    Color PixelAt(int x, int y) const;

protected:
    void SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                         const Texture* tex) override;
    void PushLayer(const Material::Effects& effects) override;
    void PopLayer(const Material::Effects& effects, const Rect2& bounds) override;

private:
    struct Layer {
        std::vector<uint8_t> px;
    };
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* tex);
    Layer& Top() { return layers_[depth_]; }

    int width_;
    int height_;
    std::vector<Layer> layers_;  // [0] is the frame; groups stack above it and keep their storage
    size_t depth_ = 0;
};

}  // namespace eng
