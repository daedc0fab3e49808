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

bool CanvasItem::IsVisibleInTree() const {
    for (const Node* n = this; n; n = n->GetParent()) {
        auto* ci = dynamic_cast<const CanvasItem*>(n);
        if (!ci) break;
        if (!ci->visible) return false;
    }
    return true;
}

Color CanvasItem::GetGlobalModulate() const {
    Color c = modulate;
    for (const Node* n = GetParent(); n; n = n->GetParent()) {
        auto* ci = dynamic_cast<const CanvasItem*>(n);
        if (!ci) break;
        c = c * ci->modulate;
    }
    return c;
}

int CanvasItem::GetGlobalZ() const {
    int z = zIndex;
    if (!zAsRelative) return z;
    for (const Node* n = GetParent(); n; n = n->GetParent()) {
        auto* ci = dynamic_cast<const CanvasItem*>(n);
        if (!ci) break;
        z += ci->zIndex;
        if (!ci->zAsRelative) break;
    }
    return z;
}

// A canvas item's placement chains only through canvas-item parents; a plain node in between
// starts a fresh space, as a service or a layer does.
static const CanvasItem* CanvasParent(const Node* n) {
    return dynamic_cast<const CanvasItem*>(n->GetParent());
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

Transform2D Node2D::GetGlobalTransform() const {
    Transform2D local = GetTransform();
    if (const CanvasItem* p = CanvasParent(this)) return p->GetGlobalTransform() * local;
    return local;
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
