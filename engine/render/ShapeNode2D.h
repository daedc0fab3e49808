#pragma once
#include <vector>

#include "engine/scene/Node2D.h"

namespace eng {

/// Base of the drawn shapes that give characters and effects their procedural look: a fill colour
/// (drawn when `filled`) and an outline of some width (none at width 0).
class ShapeNode2D : public Node2D {
    ENG_CLASS(ShapeNode2D, Node2D)
public:
    using Node2D::Node2D;

    Color color{1, 1, 1, 1};
    bool filled = true;
    Color outlineColor{0, 0, 0, 1};
    double outlineWidth = 0;
};

/// A rectangle from `position`-relative `offset` with `size`; rounded when cornerRadius > 0.
/// Centred on the node when `centered`.
class ShapeRect : public ShapeNode2D {
    ENG_CLASS(ShapeRect, ShapeNode2D)
public:
    using ShapeNode2D::ShapeNode2D;
    Vec2 size{32, 32};
    Vec2 offset{};
    bool centered = false;
    double cornerRadius = 0;
    Rect2 GetRect() const;
    void Draw(Renderer& r) override;
};

/// A circle of `radius`, or an ellipse when radiusY is set (> 0), centred on the node.
class ShapeCircle : public ShapeNode2D {
    ENG_CLASS(ShapeCircle, ShapeNode2D)
public:
    using ShapeNode2D::ShapeNode2D;
    double radius = 16;
    double radiusY = 0;
    void Draw(Renderer& r) override;
};

/// A simple polygon (convex or not) through `points`.
class ShapePolygon : public ShapeNode2D {
    ENG_CLASS(ShapePolygon, ShapeNode2D)
public:
    using ShapeNode2D::ShapeNode2D;
    std::vector<Vec2> points;
    void Draw(Renderer& r) override;
};

/// A line through `points` of `width` in `color` (closed back to the first point when `closed`).
class ShapeLine : public ShapeNode2D {
    ENG_CLASS(ShapeLine, ShapeNode2D)
public:
    using ShapeNode2D::ShapeNode2D;
    std::vector<Vec2> points;
    double width = 2;
    bool closed = false;
    void Draw(Renderer& r) override;
};

}  // namespace eng
