/*
 * Supplies double-precision value types for 2D geometry and colour. Transforms are built from
 * position, rotation and scale, chained by multiplication with the outer one on the left, and read
 * back through Rotation and Scale. Angles are in radians, and a positive one turns the x axis
 * towards the y axis.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double ax, double ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(double s) { x *= s; y *= s; return *this; }
    // Exact comparison without tolerance, so results that should agree mathematically can differ
    // by rounding.
    constexpr bool operator==(const Vec2&) const = default;

    /// hypot, whose result along an axis is exactly the other value's magnitude: that case (every
    /// unrotated transform's axes) skips the call.
    double Length() const {
        if (y == 0.0) return std::abs(x);
        if (x == 0.0) return std::abs(y);
        return std::hypot(x, y);
    }
    double LengthSquared() const { return x * x + y * y; }
    double Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies on the side a positive rotation turns to: (1, 0) with (0, 1) gives 1.
    double Cross(Vec2 o) const { return x * o.y - y * o.x; }
    double Angle() const { return std::atan2(y, x); }
    double DistanceTo(Vec2 o) const { return (o - *this).Length(); }
    // A zero vector stays zero instead of dividing by zero.
    Vec2 Normalized() const {
        double l = Length();
        return l > 0.0 ? Vec2{x / l, y / l} : Vec2{};
    }
    Vec2 Rotated(double a) const {
        double c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    Vec2 Lerp(Vec2 to, double t) const { return *this + (to - *this) * t; }
    static Vec2 FromAngle(double a) { return {std::cos(a), std::sin(a)}; }
};

struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color() = default;
    constexpr Color(double ar, double ag, double ab, double aa = 1.0) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color Lerp(const Color& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    static Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    /// Parses "#rrggbb" or "#rrggbbaa"; returns false on anything else.
    static bool FromHex(const char* text, Color& out);
};

/// 2D affine transform: columns x, y (basis) and origin.
struct Transform2D {
    Vec2 x{1.0, 0.0};
    Vec2 y{0.0, 1.0};
    Vec2 origin{};

    // Scales first, then rotates, then moves. With pos (10, 0), rotation kPi / 2 and scale (2, 1),
    // the point (1, 0) becomes (2, 0), then about (0, 2), and ends near (10, 2).
    static Transform2D Make(Vec2 pos, double rotation, Vec2 scale) {
        Transform2D t;
        double c = std::cos(rotation), s = std::sin(rotation);
        t.x = {c * scale.x, s * scale.x};
        t.y = {-s * scale.y, c * scale.y};
        t.origin = pos;
        return t;
    }
    Vec2 Xform(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    // Leaves out the origin, as directions and offsets need.
    Vec2 BasisXform(Vec2 p) const { return {x.x * p.x + y.x * p.y, x.y * p.x + y.y * p.y}; }
    // The right operand applies first: (a * b).Xform(p) matches a.Xform(b.Xform(p)) up to
    // rounding.
    Transform2D operator*(const Transform2D& o) const {
        Transform2D t;
        t.x = BasisXform(o.x);
        t.y = BasisXform(o.y);
        t.origin = Xform(o.origin);
        return t;
    }
    double Determinant() const { return x.x * y.y - x.y * y.x; }
    // A transform with zero determinant has no inverse; the zero factor then collapses the result
    // so that it maps finite points to (0, 0).
    Transform2D AffineInverse() const {
        double det = Determinant();
        double idet = det != 0.0 ? 1.0 / det : 0.0;
        Transform2D t;
        t.x = {y.y * idet, -x.y * idet};
        t.y = {-y.x * idet, x.x * idet};
        // Uses the basis just inverted, so t.x and t.y must be set first. A uniform scale of 2
        // with origin (10, 0) yields a basis of 0.5 and origin (-5, 0).
        t.origin = t.BasisXform(-origin);
        return t;
    }
    double Rotation() const { return std::atan2(x.y, x.x); }
    // A mirrored basis has a negative determinant, and the flip is always reported on y. Scale
    // (-1, 1) without rotation therefore reads back as (1, -1), with Rotation giving a half turn.
    Vec2 Scale() const {
        double sx = x.Length();
        double sy = Determinant() < 0 ? -y.Length() : y.Length();
        return {sx, sy};
    }
};

struct Rect2 {
    Vec2 position{};
    Vec2 size{};
    constexpr Rect2() = default;
    constexpr Rect2(double px, double py, double w, double h) : position(px, py), size(w, h) {}
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    // The left and top edges are inside, the far edges are not, so a point on the border between
    // two adjacent rectangles belongs to one of them. A zero or negative size contains nothing.
    bool HasPoint(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // Strict comparisons: rectangles that merely share an edge do not intersect.
    bool Intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Vec2 End() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5; }
    constexpr bool operator==(const Rect2&) const = default;
};

inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
// Expects lo <= hi. A NaN value fails both tests and comes back unchanged.
inline double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace eng
