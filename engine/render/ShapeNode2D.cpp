/*
 * Registers the shape classes and their editable fields with the class database, then turns those
 * fields into fill and stroke calls on a Renderer.
 */
#include "engine/render/ShapeNode2D.h"

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"

namespace eng {

ENG_REGISTER(ShapeNode2D, "ShapeNode2D") {
    ENG_PROP(color);
    ENG_PROP(filled);
    ENG_PROP(outlineColor);
    ENG_PROP(outlineWidth);
}

ENG_REGISTER(ShapeRect, "ShapeRect") {
    ENG_PROP(size);
    ENG_PROP(offset);
    ENG_PROP(centered);
    ENG_PROP(cornerRadius);
}

ENG_REGISTER(ShapeCircle, "ShapeCircle") {
    ENG_PROP(radius);
    ENG_PROP(radiusY);
}

ENG_REGISTER(ShapePolygon, "ShapePolygon") {
    ENG_PROP(points);
}

ENG_REGISTER(ShapeLine, "ShapeLine") {
    ENG_PROP(points);
    ENG_PROP(width);
    ENG_PROP(closed);
}

Rect2 ShapeRect::GetRect() const {
    Vec2 p = offset;
    // Half the size comes off after the offset, so the offset still shifts a centred rectangle:
    // size 32x32 with offset (4, 0) starts at (-12, -16).
    if (centered) p -= size * 0.5;
    return Rect2(p, size);
}

void ShapeRect::Draw(Renderer& r) {
    Rect2 rect = GetRect();
    // The fill goes first so that the outline lies over its edge.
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
    // The last argument closes the outline back to the first point.
    if (outlineWidth > 0) r.StrokePolyline(points, outlineColor, outlineWidth, true);
}

void ShapeLine::Draw(Renderer& r) {
    // The stroke takes `color`; `filled` and the outline fields have no effect on a line.
    r.StrokePolyline(points, color, width, closed);
}

}  // namespace eng
