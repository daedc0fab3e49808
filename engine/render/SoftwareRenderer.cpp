/*
 * Rasterises triangles on the CPU into full-size RGBA byte buffers that hold premultiplied colour,
 * where layer 0 is the frame itself. Each submitted triangle is tested pixel by pixel and blended
 * into the current layer. Pushing a layer sends later triangles to a separate buffer, and popping
 * it applies the group's effects, blends the result one layer down and zeroes what it read so the
 * buffer can be reused. Reading the frame back divides the alpha out again.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {
// Multiplies two 0..255 fractions, rounding to nearest: 200 and 100 give 20127 / 255 = 78. A
// factor of 255 leaves the other value unchanged.
inline uint8_t Mul8(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Premultiplied "over": dst = src + dst * (1 - srcAlpha).
inline void BlendOver(uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    // Expects colour already multiplied by alpha. Half-covering white (128 in all channels) over
    // opaque white gives 128 + 127 = 255; the min stops a colour brighter than its alpha from
    // wrapping round.
    unsigned inv = 255 - a;
    d[0] = static_cast<uint8_t>(std::min(255u, r + (d[0] * inv + 127) / 255));
    d[1] = static_cast<uint8_t>(std::min(255u, g + (d[1] * inv + 127) / 255));
    d[2] = static_cast<uint8_t>(std::min(255u, b + (d[2] * inv + 127) / 255));
    d[3] = static_cast<uint8_t>(std::min(255u, a + (d[3] * inv + 127) / 255));
}

// Twice the signed area of triangle a, b, p. With y pointing down it is positive when the three
// run clockwise on screen: (0,0), (4,0), (0,4) gives 16.
inline float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) : width_(width), height_(height) {
    layers_.resize(1);
    // Widening to size_t before multiplying keeps the byte count out of int arithmetic.
    layers_[0].px.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

void SoftwareRenderer::BeginFrame(Color clear) {
    ResetFrameState();
    depth_ = 0;
    uint8_t a = static_cast<uint8_t>(Clamp(clear.a, 0, 1) * 255 + 0.5);
    // The clear colour is premultiplied like all stored pixels: red 1 at alpha 0.5 is stored as
    // 128 with alpha 128.
    uint8_t px[4] = {Mul8(static_cast<unsigned>(Clamp(clear.r, 0, 1) * 255 + 0.5), a),
                     Mul8(static_cast<unsigned>(Clamp(clear.g, 0, 1) * 255 + 0.5), a),
                     Mul8(static_cast<unsigned>(Clamp(clear.b, 0, 1) * 255 + 0.5), a), a};
    auto& buf = layers_[0].px;
    for (size_t i = 0; i < buf.size(); i += 4) std::memcpy(&buf[i], px, 4);
}

bool SoftwareRenderer::ReadFrame(Texture& out) {
    // The caller must supply a texture of exactly the frame's size; otherwise it is left
    // untouched.
    if (out.Width() != width_ || out.Height() != height_) return false;
    const auto& buf = layers_[0].px;
    uint8_t* o = out.Pixels();
    for (size_t i = 0; i < buf.size(); i += 4) {
        // Undoes the premultiplication with rounding: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128. Alpha 0 would divide by zero, so such pixels come out as all zeros.
        unsigned a = buf[i + 3];
        for (int k = 0; k < 3; ++k)
            o[i + k] = a ? static_cast<uint8_t>(std::min(255u, (buf[i + k] * 255u + a / 2) / a)) : 0;
        o[i + 3] = static_cast<uint8_t>(a);
    }
    return true;
}

Color SoftwareRenderer::PixelAt(int x, int y) const {
    // Outside the frame reads the same as an empty pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    const uint8_t* p = &layers_[0].px[(static_cast<size_t>(y) * width_ + x) * 4];
    double a = p[3] / 255.0;
    if (a <= 0) return Color(0, 0, 0, 0);
    return Color(p[0] / 255.0 / a, p[1] / 255.0 / a, p[2] / 255.0 / a, a);
}

void SoftwareRenderer::SubmitTriangles(std::span<const Vertex> verts, std::span<const int> indices,
                                       const Texture* tex) {
    // One or two leftover indices at the end are ignored, and a triple with an index out of range
    // is skipped without stopping the rest.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        int n = static_cast<int>(verts.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        Triangle(verts[a], verts[b], verts[c], tex);
    }
}

void SoftwareRenderer::Triangle(const Vertex& v0, const Vertex& v1In, const Vertex& v2In,
                                const Texture* tex) {
    const Vertex* p0 = &v0;
    const Vertex* p1 = &v1In;
    const Vertex* p2 = &v2In;
    float area = Edge(p0->x, p0->y, p1->x, p1->y, p2->x, p2->y);
    // A triangle without area covers nothing, and the reciprocal taken below would divide by zero.
    if (area == 0) return;
    if (area < 0) {
        // Swapping two corners reverses the winding, so both windings are drawn and the tests
        // below can rely on a positive area. Colours and texture coordinates move with their
        // corners.
        std::swap(p1, p2);
        area = -area;
    }
    auto fl = [](double v) { return std::floor(v); };
    auto ce = [](double v) { return std::ceil(v); };
    // The lower limits may reach width_ or height_ and the upper ones may fall to -1, so a box
    // wholly off screen ends up inverted and is rejected: right of a 100-pixel frame, x0 is 100
    // and x1 is 99.
    int x0 = PixelClamp(std::min({p0->x, p1->x, p2->x}), 0, width_, fl);
    int y0 = PixelClamp(std::min({p0->y, p1->y, p2->y}), 0, height_, fl);
    int x1 = PixelClamp(std::max({p0->x, p1->x, p2->x}), -1, width_ - 1, ce);
    int y1 = PixelClamp(std::max({p0->y, p1->y, p2->y}), -1, height_ - 1, ce);
    if (x0 > x1 || y0 > y1) return;

    // Top-left rule: pixels exactly on a right or bottom edge belong to the neighbouring triangle,
    // so shared edges of translucent shapes are not drawn twice.
    auto bias = [](const Vertex* a, const Vertex* b) {
        // Going clockwise with y down, a level edge running right is a top edge and one running up
        // is a left edge. The other edges get a tiny negative bias, which turns an exact 0 into a
        // miss.
        float dy = b->y - a->y, dx = b->x - a->x;
        bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        return topLeft ? 0.0f : -1e-6f;
    };
    // With area > 0 (clockwise on screen) each edge function is positive inside.
    float b0 = bias(p1, p2), b1 = bias(p2, p0), b2 = bias(p0, p1);
    // One untextured colour needs no interpolation, so it is premultiplied once for the whole
    // triangle.
    const bool flat = !tex && p0->r == p1->r && p0->r == p2->r && p0->g == p1->g && p0->g == p2->g &&
                      p0->b == p1->b && p0->b == p2->b && p0->a == p1->a && p0->a == p2->a;
    uint8_t* buf = Top().px.data();
    const float inv = 1.0f / area;
    unsigned fr = 0, fg = 0, fb = 0, fa = 0;
    if (flat) {
        fa = p0->a;
        if (fa == 0) return;
        fr = Mul8(p0->r, fa), fg = Mul8(p0->g, fa), fb = Mul8(p0->b, fa);
    }
    // Each sloped edge bounds a row on one side. The bounds are solved in double with a pixel of
    // margin, so the exact per-pixel test below still decides every pixel; thin triangles then cost
    // their area rather than their bounding box.
    auto bound = [](const Vertex* a, const Vertex* b, double py, double& lo, double& hi) {
        double dy = static_cast<double>(b->y) - a->y;
        // A level edge sets no left or right limit for a row, and dividing by its dy would fail.
        if (dy == 0) return;
        // The edge from (2,0) to (6,8) crosses py = 2.5 at x = 3.25; it runs downwards, so it
        // limits the right side.
        double cross = a->x + (static_cast<double>(b->x) - a->x) * (py - a->y) / dy;
        if (dy > 0)
            hi = std::min(hi, cross);
        else
            lo = std::max(lo, cross);
    };
    for (int y = y0; y <= y1; ++y) {
        float py = y + 0.5f;
        double lo = x0, hi = x1 + 1.0;
        bound(p1, p2, py, lo, hi);
        bound(p2, p0, py, lo, hi);
        bound(p0, p1, py, lo, hi);
        double from = std::max<double>(x0, std::floor(lo - 0.5) - 1);
        double to = std::min<double>(x1, std::ceil(hi - 0.5) + 1);
        // Compared as doubles before the casts: once this passes, both ends lie within x0..x1 and
        // fit an int.
        if (!(from <= to)) continue;
        uint8_t* row = buf + static_cast<size_t>(y) * width_ * 4;
        for (int x = static_cast<int>(from), xe = static_cast<int>(to); x <= xe; ++x) {
            // Coverage is sampled at pixel centres.
            float px = x + 0.5f;
            float w0 = Edge(p1->x, p1->y, p2->x, p2->y, px, py);
            float w1 = Edge(p2->x, p2->y, p0->x, p0->y, px, py);
            float w2 = Edge(p0->x, p0->y, p1->x, p1->y, px, py);
            if (w0 + b0 < 0 || w1 + b1 < 0 || w2 + b2 < 0) continue;
            if (w0 == 0 && b0 < 0) continue;
            if (w1 == 0 && b1 < 0) continue;
            if (w2 == 0 && b2 < 0) continue;
            uint8_t* d = row + x * 4;
            if (flat) {
                if (fa == 255) {  // what BlendOver gives for an opaque colour
                    d[0] = static_cast<uint8_t>(fr), d[1] = static_cast<uint8_t>(fg);
                    d[2] = static_cast<uint8_t>(fb), d[3] = 255;
                } else {
                    BlendOver(d, fr, fg, fb, fa);
                }
                continue;
            }
            // Each edge function belongs to the corner opposite its edge, so dividing by the area
            // gives that corner's weight.
            float l0 = w0 * inv, l1 = w1 * inv, l2 = w2 * inv;
            auto lerp = [&](uint8_t a, uint8_t b, uint8_t c) { return l0 * a + l1 * b + l2 * c; };
            float cr = lerp(p0->r, p1->r, p2->r), cg = lerp(p0->g, p1->g, p2->g);
            float cb = lerp(p0->b, p1->b, p2->b), ca = lerp(p0->a, p1->a, p2->a);
            if (tex) {
                float u = l0 * p0->u + l1 * p1->u + l2 * p2->u;
                float v = l0 * p0->v + l1 * p1->v + l2 * p2->v;
                // Takes the nearest texel; the clamp keeps u = 1 in the last column, 63 for a
                // width of 64.
                int tx = PixelClamp(u * tex->Width(), 0, tex->Width() - 1, fl);
                int ty = PixelClamp(v * tex->Height(), 0, tex->Height() - 1, fl);
                const uint8_t* t = tex->PixelAt(tx, ty);
                cr *= t[0] / 255.0f, cg *= t[1] / 255.0f, cb *= t[2] / 255.0f, ca *= t[3] / 255.0f;
            }
            // Colour stays unmultiplied through interpolation and tinting, and is multiplied by
            // the final alpha only when blended.
            unsigned a = static_cast<unsigned>(ca + 0.5f);
            if (a == 0) continue;
            BlendOver(d, Mul8(static_cast<unsigned>(cr + 0.5f), a), Mul8(static_cast<unsigned>(cg + 0.5f), a),
                      Mul8(static_cast<unsigned>(cb + 0.5f), a), a);
        }
    }
}

// A buffer is allocated the first time a depth is reached and reused afterwards without clearing,
// relying on PopLayer to have left it zeroed. The effects only matter when the layer is popped.
void SoftwareRenderer::PushLayer(const Material::Effects&) {
    ++depth_;
    if (layers_.size() <= depth_) {
        layers_.emplace_back();
        layers_.back().px.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
}

// The bounds must cover everything the group drew, since pixels beyond them (plus a small margin)
// are neither blended nor cleared.
void SoftwareRenderer::PopLayer(const Material::Effects& e, const Rect2& bounds) {
    if (depth_ == 0) return;
    Layer& src = layers_[depth_];
    uint8_t* dst = layers_[depth_ - 1].px.data();
    // Lowered before the empty-box return, so pushes and pops stay balanced in that case too.
    --depth_;
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
    auto fl = [](double v) { return std::floor(v); };
    auto ce = [](double v) { return std::ceil(v); };
    int x0 = PixelClamp(bounds.position.x - 1, 0, width_, fl);
    int y0 = PixelClamp(bounds.position.y - 1, 0, height_, fl);
    int x1 = PixelClamp(bounds.End().x + 1, -1, width_ - 1, ce);
    int y1 = PixelClamp(bounds.End().y + 1, -1, height_ - 1, ce);
    // Rising from the ground: rows below this line of the group's box are not drawn.
    double cut = bounds.position.y + e.surfacePos * bounds.size.y;
    const bool identity = e.IsIdentity();
    for (int y = y0; y <= y1; ++y) {
        uint8_t* s = src.px.data() + (static_cast<size_t>(y) * width_ + x0) * 4;
        uint8_t* d = dst + (static_cast<size_t>(y) * width_ + x0) * 4;
        // From 1 upwards nothing is cut, not even the margin rows below the box.
        bool keep = y + 0.5 < cut || e.surfacePos >= 1;
        for (int x = x0; x <= x1; ++x, s += 4, d += 4) {
            if (s[3] != 0 && keep) {
                if (identity) {
                    BlendOver(d, s[0], s[1], s[2], s[3]);
                } else {
                    // Material::Apply gets colour with the alpha divided out; its result is
                    // multiplied by the new alpha, which may differ from the old. An identity
                    // effect skips this round trip and blends the stored bytes directly.
                    double a = s[3] / 255.0;
                    Color c =
                        Material::Apply(e, Color(s[0] / 255.0 / a, s[1] / 255.0 / a, s[2] / 255.0 / a, a));
                    unsigned ca = static_cast<unsigned>(c.a * 255 + 0.5);
                    if (ca) {
                        BlendOver(d, static_cast<unsigned>(c.r * c.a * 255 + 0.5),
                                  static_cast<unsigned>(c.g * c.a * 255 + 0.5),
                                  static_cast<unsigned>(c.b * c.a * 255 + 0.5), ca);
                    }
                }
            }
            // Rows below the cut are cleared as well, or they would show up in the next group at
            // this depth.
            std::memset(s, 0, 4);
        }
    }
}

}  // namespace eng
