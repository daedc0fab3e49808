#pragma once
#include "engine/scene/CanvasItem.h"

namespace eng {

/// A 2D node: position, rotation (radians) and scale relative to its parent; a negative x scale mirrors.
class Node2D : public CanvasItem {
    ENG_CLASS(Node2D, CanvasItem)
public:
    using CanvasItem::CanvasItem;

    Vec2 position{};
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};

    Vec2 GetPosition() const { return position; }
    void SetPosition(Vec2 p) { position = p; }
    Transform2D GetTransform() const { return Transform2D::Make(position, rotation, scale); }
    void SetTransform(const Transform2D& t);
    Transform2D GetGlobalTransform() const override;
    void SetGlobalTransform(const Transform2D& t);
    Vec2 GetGlobalPosition() const { return GetGlobalTransform().origin; }
    void SetGlobalPosition(Vec2 p);
    /// Point conversions between this node's space and the canvas.
    Vec2 ToLocal(Vec2 global) const { return GetGlobalTransform().AffineInverse().Xform(global); }
    Vec2 ToGlobal(Vec2 local) const { return GetGlobalTransform().Xform(local); }

    bool GetGlobalXform(Transform2D& out) const override {
        out = GetGlobalTransform();
        return true;
    }
    void SetGlobalXform(const Transform2D& t) override { SetGlobalTransform(t); }
};

}  // namespace eng
