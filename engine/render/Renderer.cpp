/*
 * Turns shapes and pictures into triangles in view pixels and hands them to the backend. A shape
 * helper fills verts_ and indices_ through AddVertex, which applies the transform and modulate
 * colour, and Submit passes them on and empties both. Since the buffers are empty between shapes,
 * the helpers can number their vertices from 0. Groups form a stack beside this: Submit widens the
 * innermost group's box, and EndGroup gives that box to the backend and then to the enclosing
 * group.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Adding 0.5 before the cast rounds to the nearest step, so 0.5 becomes 128.
uint8_t To8(double x) {
    return static_cast<uint8_t>(Clamp(x, 0.0, 1.0) * 255.0 + 0.5);
}

// Ear clipping for a simple polygon; writes triangle indices (into points) to out.
void Triangulate(std::span<const Vec2> pts, int base, std::vector<int>& out) {
    const int n = static_cast<int>(pts.size());
    if (n < 3) return;
    std::vector<int> idx(n);
    double area = 0;
    // The sign of the summed cross products tells the winding. The order is reversed unless the
    // sum is positive, so that the corner test below can take a positive cross product as convex.
    for (int i = 0; i < n; ++i) area += pts[i].Cross(pts[(i + 1) % n]);
    for (int i = 0; i < n; ++i) idx[i] = area > 0 ? i : n - 1 - i;
    // Points on an edge count as inside, so an ear that touches another corner is not clipped.
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return (b - a).Cross(p - a) >= 0 && (c - b).Cross(p - b) >= 0 && (a - c).Cross(p - c) >= 0;
    };
    int guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            if ((b - a).Cross(c - b) <= 0) continue;  // reflex corner
            bool ear = true;
            for (int j = 0; j < m && ear; ++j) {
                int k = idx[j];
                if (k == ia || k == ib || k == ic) continue;
                if (inside(pts[k], a, b, c)) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {base + ia, base + ib, base + ic});
            // The clipped corner leaves the ring and the scan starts again, because its neighbours
            // now form different corners.
            idx.erase(idx.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate input: fan the rest
    }
    // Normally three corners are left and this writes one triangle; a square thus gives one ear
    // and this one.
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        out.insert(out.end(), {base + idx[0], base + idx[i], base + idx[i + 1]});
}
}  // namespace

void Renderer::ResetFrameState() {
    xform_ = Transform2D{};
    modulate_ = Color{};
    triangles_ = 0;
    groups_.clear();
}

void Renderer::BeginGroup(const Material& material) {
    Group g;
    if (!material.Empty()) g.effects = material.Read();
    // A group without effects is still pushed, so EndGroup pairs up and its box still reaches the
    // enclosing group.
    g.layered = !g.effects.IsIdentity();
    groups_.push_back(g);
    if (g.layered) PushLayer(g.effects);
}

void Renderer::EndGroup() {
    // An EndGroup without a matching BeginGroup does nothing.
    if (groups_.empty()) return;
    Group g = groups_.back();
    groups_.pop_back();
    if (g.layered) PopLayer(g.effects, g.has ? g.bounds : Rect2{});
    // What the group drew now counts for the enclosing group too.
    if (g.has && !groups_.empty()) Grow(groups_.back(), g.bounds);
}

void Renderer::Grow(Group& g, const Rect2& b) {
    // The first box is taken as it is; merging it with the empty default would stretch the result
    // to the origin.
    if (!g.has) {
        g.bounds = b;
        g.has = true;
        return;
    }
    Vec2 lo{std::min(g.bounds.position.x, b.position.x), std::min(g.bounds.position.y, b.position.y)};
    Vec2 hi{std::max(g.bounds.End().x, b.End().x), std::max(g.bounds.End().y, b.End().y)};
    g.bounds = Rect2(lo, hi - lo);
}

void Renderer::AddVertex(Vec2 local, Color c, double u, double v) {
    // Transform and colour are baked in here, so changing either later leaves vertices already
    // added alone.
    Vec2 p = xform_.Xform(local);
    Color m = c * modulate_;
    verts_.push_back(Vertex{static_cast<float>(p.x), static_cast<float>(p.y), To8(m.r), To8(m.g), To8(m.b),
                            To8(m.a), static_cast<float>(u), static_cast<float>(v)});
}

void Renderer::Submit(const Texture* tex) {
    // A shape with a broken coordinate (NaN, infinite) is dropped whole rather than drawn wild.
    bool finite = true;
    for (const Vertex& v : verts_)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) finite = false;
    if (finite && !indices_.empty() && !verts_.empty()) {
        if (!groups_.empty()) {
            // The vertices are already transformed, so the box is in view pixels whatever space
            // the shape was given in.
            float x0 = verts_[0].x, y0 = verts_[0].y, x1 = x0, y1 = y0;
            for (const Vertex& v : verts_) {
                x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
            }
            Grow(groups_.back(), Rect2(x0, y0, x1 - x0, y1 - y0));
        }
        triangles_ += indices_.size() / 3;
        SubmitTriangles(verts_, indices_, tex);
    }
    // Cleared for a dropped shape too, or its vertices would become part of the next one.
    verts_.clear();
    indices_.clear();
}

void Renderer::FillRect(const Rect2& r, Color c) {
    Vec2 a = r.position, b = r.End();
    AddVertex(a, c);
    AddVertex({b.x, a.y}, c);
    AddVertex(b, c);
    AddVertex({a.x, b.y}, c);
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    Submit(nullptr);
}

void Renderer::StrokeRect(const Rect2& r, Color c, double width) {
    // The width is held to half the shorter side: a 100 by 20 box with width 30 gets 10, and the
    // top and bottom strips then fill it.
    double w = std::min({width, r.size.x / 2, r.size.y / 2});
    if (w <= 0) return;
    Vec2 p = r.position, s = r.size;
    FillRect(Rect2(p.x, p.y, s.x, w), c);
    FillRect(Rect2(p.x, p.y + s.y - w, s.x, w), c);
    // The side strips leave out the rows of the top and bottom ones, so a translucent colour is
    // not laid twice at the corners.
    FillRect(Rect2(p.x, p.y + w, w, s.y - 2 * w), c);
    FillRect(Rect2(p.x + s.x - w, p.y + w, w, s.y - 2 * w), c);
}

void Renderer::EllipsePoints(Vec2 centre, Vec2 radii, std::vector<Vec2>& out) const {
    // Enough segments that edges stay under a few view pixels at the current scale.
    Vec2 sx = xform_.BasisXform({radii.x, 0}), sy = xform_.BasisXform({0, radii.y});
    double r = std::max(sx.Length(), sy.Length());
    // One segment per 6 pixels of circumference: a radius of 30 gives 31.4, rounded up to 32. Tiny
    // shapes keep 12 segments and huge ones stop at 72.
    int n = PixelClamp(2 * kPi * r / 6.0, 12, 72, [](double v) { return std::ceil(v); });
    out.clear();
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
}

void Renderer::FillEllipse(Vec2 centre, Vec2 radii, Color c) {
    // points_ is scratch space shared by the shape helpers, and its contents last until the next
    // helper refills it.
    EllipsePoints(centre, radii, points_);
    AddVertex(centre, c);
    int n = static_cast<int>(points_.size());
    for (const Vec2& p : points_) AddVertex(p, c);
    // Vertex 0 is the centre, and the modulo joins the last rim point back to the first.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    Submit(nullptr);
}

void Renderer::StrokeEllipse(Vec2 centre, Vec2 radii, Color c, double width) {
    EllipsePoints(centre, radii, points_);
    int n = static_cast<int>(points_.size());
    for (const Vec2& p : points_) {
        Vec2 d = p - centre;
        // Each axis shrinks by its own ratio: radius 10 with width 3 scales x by 0.7. A width
        // beyond the radius stops at the centre.
        Vec2 inner{radii.x > 0 ? d.x * std::max(0.0, radii.x - width) / radii.x : 0,
                   radii.y > 0 ? d.y * std::max(0.0, radii.y - width) / radii.y : 0};
        AddVertex(p, c);
        AddVertex(centre + inner, c);
    }
    // Outer points have even indices and inner ones odd, so each step joins two pairs into a quad.
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        indices_.insert(indices_.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
    }
    Submit(nullptr);
}

void Renderer::RoundedRectPoints(const Rect2& r, double radius, std::vector<Vec2>& out) const {
    double rad = std::clamp(radius, 0.0, std::min(r.size.x, r.size.y) / 2);
    out.clear();
    const int seg = 6;
    Vec2 centres[4] = {{r.End().x - rad, r.position.y + rad},
                       {r.End().x - rad, r.End().y - rad},
                       {r.position.x + rad, r.End().y - rad},
                       {r.position.x + rad, r.position.y + rad}};
    for (int k = 0; k < 4; ++k) {
        // The corners run from the top right to the top left, each a quarter turn of seven points,
        // 28 in all. Corner and start angle advance together, which keeps the outline in one
        // continuous direction.
        double start = -kPi / 2 + k * kPi / 2;
        for (int i = 0; i <= seg; ++i) {
            double a = start + (kPi / 2) * i / seg;
            out.push_back(centres[k] + Vec2{std::cos(a), std::sin(a)} * rad);
        }
    }
}

void Renderer::FillRoundedRect(const Rect2& r, double radius, Color c) {
    if (radius <= 0) return FillRect(r, c);
    RoundedRectPoints(r, radius, points_);
    // Convex: a fan from the centre needs no ear clipping.
    AddVertex(r.Center(), c);
    int n = static_cast<int>(points_.size());
    for (const Vec2& p : points_) AddVertex(p, c);
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    Submit(nullptr);
}

void Renderer::StrokeRoundedRect(const Rect2& r, double radius, Color c, double width) {
    if (radius <= 0) return StrokeRect(r, c, width);
    // Stroke inside the box, as StrokeRect does.
    double h = width / 2;
    // The path is the stroke's centre line, so its radius shrinks by half the width: radius 8 and
    // width 2 give a path of radius 7 whose outer edge is back at 8.
    RoundedRectPoints(Rect2(r.position + Vec2{h, h}, r.size - Vec2{width, width}), radius - h, points_);
    StrokePolyline(points_, c, width, true);
}

void Renderer::FillPolygon(std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    for (const Vec2& p : points) AddVertex(p, c);
    // Indices start at 0 because the polygon's vertices are the first in the buffer.
    Triangulate(points, 0, indices_);
    Submit(nullptr);
}

void Renderer::StrokePolyline(std::span<const Vec2> points, Color c, double width, bool closed) {
    size_t n = points.size();
    if (n < 2 || width <= 0) return;
    // A closed line has one more segment, from the last point back to the first.
    size_t segs = closed ? n : n - 1;
    double h = width / 2;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        Vec2 d = (b - a).Normalized();
        Vec2 nrm{-d.y * h, d.x * h};
        Vec2 ext = d * h;  // overlap at the joints so corners have no gaps
        // All segments go into one submit, so each quad's indices start from the vertices already
        // there.
        int base = static_cast<int>(verts_.size());
        AddVertex(a - ext + nrm, c);
        AddVertex(b + ext + nrm, c);
        AddVertex(b + ext - nrm, c);
        AddVertex(a - ext - nrm, c);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Submit(nullptr);
}

void Renderer::DrawTexture(const Texture& tex, const Rect2& dst, Rect2 src, Color c, bool flipH, bool flipV) {
    if (tex.Width() == 0 || tex.Height() == 0) return;
    if (src.size.x <= 0 || src.size.y <= 0) src = Rect2(0, 0, tex.Width(), tex.Height());
    // Pixels become fractions of the picture: a region from 16 to 32 in a picture 64 wide gives
    // 0.25 to 0.5.
    double u0 = src.position.x / tex.Width(), v0 = src.position.y / tex.Height();
    double u1 = src.End().x / tex.Width(), v1 = src.End().y / tex.Height();
    // Flipping swaps texture coordinates and leaves the corners alone, so the picture stays in the
    // same place.
    if (flipH) std::swap(u0, u1);
    if (flipV) std::swap(v0, v1);
    Vec2 a = dst.position, b = dst.End();
    AddVertex(a, c, u0, v0);
    AddVertex({b.x, a.y}, c, u1, v0);
    AddVertex(b, c, u1, v1);
    AddVertex({a.x, b.y}, c, u0, v1);
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    Submit(&tex);
}

void Renderer::DrawTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                             const Texture* tex) {
    // The byte colours go back through AddVertex so that modulate applies to them as well.
    for (const Vertex& v : verts) AddVertex({v.x, v.y}, Color::FromRgba8(v.r, v.g, v.b, v.a), v.u, v.v);
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    Submit(tex);
}

}  // namespace eng
