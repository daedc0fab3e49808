#pragma once
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {

/// v rounded by fn (floor or ceil) and clamped into [lo, hi]; NaN gives lo. Casting first would be
/// undefined for coordinates far outside the view.
template <typename Round>
int PixelClamp(double v, int lo, int hi, Round fn) {
    if (!(v >= lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(fn(v));
}

/// One corner of a drawn triangle, in view pixels. Laid out as SDL's vertex so the SDL renderer
/// hands batches over without copying.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// Draws into the 1050 by 600 view. Everything ends as textured or flat triangles, so a backend only
/// implements triangles and group composition; the shape helpers here tessellate with the current
/// transform and modulate colour.
class Renderer {
public:
    static constexpr double kViewWidth = 1050.0;
    static constexpr double kViewHeight = 600.0;

    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    /// Draws what follows, up to EndGroup, as one picture with the material applied. A material that
    /// changes nothing draws straight; otherwise the backend picks how (a layer, or vertex colours).
    void BeginGroup(const Material& material);
    void EndGroup();
    /// The last finished frame as pixels (for screenshots); false when the backend cannot read back.
    virtual bool ReadFrame(Texture& out) = 0;

    // State applied by the helpers below.
    void SetTransform(const Transform2D& t) { xform_ = t; }
    const Transform2D& GetTransform() const { return xform_; }
    void SetModulate(Color c) { modulate_ = c; }
    Color GetModulate() const { return modulate_; }

    void FillRect(const Rect2& r, Color c);
    void StrokeRect(const Rect2& r, Color c, double width);
    void FillRoundedRect(const Rect2& r, double radius, Color c);
    void StrokeRoundedRect(const Rect2& r, double radius, Color c, double width);
    void FillEllipse(Vec2 centre, Vec2 radii, Color c);
    void StrokeEllipse(Vec2 centre, Vec2 radii, Color c, double width);
    /// Any simple polygon (convex or not).
    void FillPolygon(std::span<const Vec2> points, Color c);
    void StrokePolyline(std::span<const Vec2> points, Color c, double width, bool closed);
    /// Draws the src region of tex (pixels; empty means all) into dst (local units).
    void DrawTexture(const Texture& tex, const Rect2& dst, Rect2 src = {}, Color c = {}, bool flipH = false,
                     bool flipV = false);
    /// Raw triangles in local units (transformed and modulated here).
    void DrawTriangles(std::span<const Vertex> verts, std::span<const int> indices, const Texture* tex);

    /// Number of triangles submitted since BeginFrame (for benchmarks and tests).
    size_t TriangleCount() const { return triangles_; }

protected:
    /// Positions are view pixels; uv in 0..1 of tex (ignored when tex is null).
    virtual void SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                                 const Texture* tex) = 0;
    /// Opens a group whose effects are not the identity.
    virtual void PushLayer(const Material::Effects& effects) = 0;
    /// bounds: the view-pixel box of what the group received, for clipping by fraction.
    virtual void PopLayer(const Material::Effects& effects, const Rect2& bounds) = 0;
    void ResetFrameState();

private:
    void Submit(const Texture* tex);
    void AddVertex(Vec2 local, Color c, double u = 0, double v = 0);
    void EllipsePoints(Vec2 centre, Vec2 radii, std::vector<Vec2>& out) const;
    void RoundedRectPoints(const Rect2& r, double radius, std::vector<Vec2>& out) const;

    Transform2D xform_;
    Color modulate_;
    size_t triangles_ = 0;
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
    std::vector<Vec2> points_;
    struct Group {
        Material::Effects effects;
        Rect2 bounds;
        bool has = false;      // bounds hold something
        bool layered = false;  // the backend was asked to apply effects
    };
    static void Grow(Group& g, const Rect2& b);
    std::vector<Group> groups_;
};

}  // namespace eng
