#include "engine/scene/Node2D.h"

#include <cmath>

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(CanvasItem, "CanvasItem") {
    ENG_PROP(visible);
    ENG_PROP(modulate);
    ENG_PROP(selfModulate);
    ENG_PROP(zIndex);
    ENG_PROP(zAsRelative);
    ENG_METHOD(Show);
    ENG_METHOD(Hide);
}

ENG_REGISTER(Node2D, "Node2D") {
    ENG_PROP(position);
    ENG_PROP(rotation);
    ENG_PROP(scale);
    c.Prop("globalPosition", &Node2D::GetGlobalPosition, &Node2D::SetGlobalPosition);
}

namespace {
const CanvasItem* AsCanvasItem(const Node* n) {
    return n && n->IsCanvasItem() ? static_cast<const CanvasItem*>(n) : nullptr;
}
uint64_t g_lastStamp = 0;
}  // namespace

bool CanvasItem::IsVisibleInTree() const {
    for (const Node* n = this; n; n = n->GetParent()) {
        auto* ci = AsCanvasItem(n);
        if (!ci) break;
        if (!ci->visible) return false;
    }
    return true;
}

Color CanvasItem::GetGlobalModulate() const {
    Color c = modulate;
    for (const Node* n = GetParent(); n; n = n->GetParent()) {
        auto* ci = AsCanvasItem(n);
        if (!ci) break;
        c = c * ci->modulate;
    }
    return c;
}

int CanvasItem::GetGlobalZ() const {
    int z = zIndex;
    if (!zAsRelative) return z;
    for (const Node* n = GetParent(); n; n = n->GetParent()) {
        auto* ci = AsCanvasItem(n);
        if (!ci) break;
        z += ci->zIndex;
        if (!ci->zAsRelative) break;
    }
    return z;
}

// A canvas item's placement chains only through canvas-item parents; a plain node in between
// starts a fresh space, as a service or a layer does.
static const CanvasItem* CanvasParent(const Node* n) {
    return AsCanvasItem(n->GetParent());
}

Transform2D CanvasItem::GetGlobalTransform() const {
    if (const CanvasItem* p = CanvasParent(this)) return p->GetGlobalTransform();
    return Transform2D{};
}

void Node2D::SetTransform(const Transform2D& t) {
    position = t.origin;
    if (t.Determinant() < 0.0) {
        // A mirrored transform is kept as a negative x scale (how facing is expressed), not as a
        // half turn with a negative y scale, so moving a mirrored node leaves it reading the same.
        scale = {-t.x.Length(), t.y.Length()};
        rotation = std::atan2(-t.x.y, -t.x.x);
    } else {
        scale = t.Scale();
        rotation = t.Rotation();
    }
}

const Transform2D& Node2D::CachedGlobalTransform(uint64_t& stamp) const {
    const Node* parent = GetParent();
    const CanvasItem* canvasParent = AsCanvasItem(parent);
    uint64_t parentStamp = 0;
    const Transform2D* above = nullptr;
    Transform2D uncached;
    if (canvasParent) {
        if (canvasParent->IsNode2D()) {
            above = &static_cast<const Node2D*>(canvasParent)->CachedGlobalTransform(parentStamp);
        } else {
            // A drawn parent that is not a 2D node keeps no cache: recompute every time.
            uncached = canvasParent->GetGlobalTransform();
            above = &uncached;
        }
    }
    bool fresh = stamp_ != 0 && parent == madeParent_ && parentStamp == madeParentStamp_ &&
                 (!canvasParent || parentStamp != 0) && position == madePosition_ && scale == madeScale_ &&
                 rotation == madeRotation_;
    if (!fresh) {
        if (rotation == 0.0 && above) {
            // Unrotated, the usual case: no trigonometry, and half the products.
            global_.x = above->x * scale.x;
            global_.y = above->y * scale.y;
            global_.origin = above->Xform(position);
        } else if (rotation == 0.0) {
            global_.x = {scale.x, 0.0};
            global_.y = {0.0, scale.y};
            global_.origin = position;
        } else {
            global_ = above ? *above * GetTransform() : GetTransform();
        }
        madePosition_ = position;
        madeScale_ = scale;
        madeRotation_ = rotation;
        madeParent_ = parent;
        madeParentStamp_ = parentStamp;
        stamp_ = ++g_lastStamp;
    }
    stamp = stamp_;
    return global_;
}

Transform2D Node2D::GetGlobalTransform() const {
    uint64_t stamp;
    return CachedGlobalTransform(stamp);
}

void Node2D::SetGlobalTransform(const Transform2D& t) {
    Transform2D parent;
    if (const CanvasItem* p = CanvasParent(this)) parent = p->GetGlobalTransform();
    SetTransform(parent.AffineInverse() * t);
}

void Node2D::SetGlobalPosition(Vec2 p) {
    Transform2D g = GetGlobalTransform();
    g.origin = p;
    SetGlobalTransform(g);
}

}  // namespace eng
