#include "engine/render/ShapeNode2D.h"

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(ShapeNode2D, "ShapeNode2D") {
    c.Prop("color", &ShapeNode2D::color);
    c.Prop("filled", &ShapeNode2D::filled);
    c.Prop("outlineColor", &ShapeNode2D::outlineColor);
    c.Prop("outlineWidth", &ShapeNode2D::outlineWidth);
}

ENG_REGISTER(ShapeRect, "ShapeRect") {
    c.Prop("size", &ShapeRect::size);
    c.Prop("offset", &ShapeRect::offset);
    c.Prop("centered", &ShapeRect::centered);
    c.Prop("cornerRadius", &ShapeRect::cornerRadius);
}

ENG_REGISTER(ShapeCircle, "ShapeCircle") {
    c.Prop("radius", &ShapeCircle::radius);
    c.Prop("radiusY", &ShapeCircle::radiusY);
}

ENG_REGISTER(ShapePolygon, "ShapePolygon") {
    c.Prop("points", &ShapePolygon::points);
}

ENG_REGISTER(ShapeLine, "ShapeLine") {
    c.Prop("points", &ShapeLine::points);
    c.Prop("width", &ShapeLine::width);
    c.Prop("closed", &ShapeLine::closed);
}

Rect2 ShapeRect::GetRect() const {
    Vec2 p = offset;
    if (centered) p -= size * 0.5;
    return Rect2(p, size);
}

void ShapeRect::Draw(Renderer& r) {
    Rect2 rect = GetRect();
    if (filled) r.FillRoundedRect(rect, cornerRadius, color);
    if (outlineWidth > 0) r.StrokeRoundedRect(rect, cornerRadius, outlineColor, outlineWidth);
}

void ShapeCircle::Draw(Renderer& r) {
    Vec2 radii{radius, radiusY > 0 ? radiusY : radius};
    if (filled) r.FillEllipse({}, radii, color);
    if (outlineWidth > 0) r.StrokeEllipse({}, radii, outlineColor, outlineWidth);
}

void ShapePolygon::Draw(Renderer& r) {
    if (filled) r.FillPolygon(points, color);
    if (outlineWidth > 0) r.StrokePolyline(points, outlineColor, outlineWidth, true);
}

void ShapeLine::Draw(Renderer& r) {
    r.StrokePolyline(points, color, width, closed);
}

}  // namespace eng
