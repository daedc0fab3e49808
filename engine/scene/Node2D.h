#pragma once
#include "engine/scene/CanvasItem.h"

namespace eng {

/// A 2D node: position, rotation (radians) and scale relative to its parent; a negative x scale mirrors.
class Node2D : public CanvasItem {
    ENG_CLASS(Node2D, CanvasItem)
public:
    Node2D() { node2D_ = true; }
    explicit Node2D(std::string name) : CanvasItem(std::move(name)) { node2D_ = true; }

    Vec2 position{};
    double rotation = 0.0;
    Vec2 scale{1.0, 1.0};

private:
    // The global transform is kept with the local values and the parent's stamp it was made from.
    // The fields are public and written directly everywhere, so a read compares them instead of
    // trusting a flag; a change anywhere above shows as a new parent stamp, and a new parent
    // (Reparent, a move under another node) as a different parent. What a read compares sits right
    // after the local values, so a check of a node that did not move reads two cache lines or so.
    mutable Vec2 madePosition_{};
    mutable double madeRotation_ = 0.0;
    mutable Vec2 madeScale_{};
    mutable const Node* madeParent_ = nullptr;
    mutable uint64_t madeParentStamp_ = 0;
    mutable uint64_t stamp_ = 0;
    mutable Transform2D global_;

    bool MadeFrom(const Node* parent, uint64_t parentStamp) const {
        return stamp_ != 0 && parent == madeParent_ && parentStamp == madeParentStamp_ &&
               position == madePosition_ && rotation == madeRotation_ && scale == madeScale_;
    }
    void Remake(const Transform2D* above, const Node* parent, uint64_t parentStamp) const;

public:
    Vec2 GetPosition() const { return position; }
    void SetPosition(Vec2 p) { position = p; }
    Transform2D GetTransform() const { return Transform2D::Make(position, rotation, scale); }
    void SetTransform(const Transform2D& t);
    // Final: GetGlobalPosition and the cached reads take this transform without a virtual call.
    Transform2D GetGlobalTransform() const final;
    void SetGlobalTransform(const Transform2D& t);
    Vec2 GetGlobalPosition() const {
        uint64_t stamp;
        return CachedGlobalTransform(stamp).origin;
    }
    void SetGlobalPosition(Vec2 p);
    /// Point conversions between this node's space and the canvas.
    Vec2 ToLocal(Vec2 global) const { return GetGlobalTransform().AffineInverse().Xform(global); }
    Vec2 ToGlobal(Vec2 local) const { return GetGlobalTransform().Xform(local); }

    bool GetGlobalXform(Transform2D& out) const override {
        out = GetGlobalTransform();
        return true;
    }
    void SetGlobalXform(const Transform2D& t) override { SetGlobalTransform(t); }

    /// The global transform with a stamp that changes whenever it is recomputed (never 0), so a
    /// holder can tell that nothing above or in this node moved since it last looked.
    const Transform2D& CachedGlobalTransform(uint64_t& stamp) const;
    /// The transform the last CachedGlobalTransform call left, unchecked (for a second look at once).
    const Transform2D& LastGlobalTransform() const { return global_; }
};

}  // namespace eng
