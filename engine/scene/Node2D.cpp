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

// Settles the chain of 2D nodes from the topmost down, each against the one above it, so a read
// of a node that did not move is a few compares per level and no call per level.
const Transform2D& Node2D::CachedGlobalTransform(uint64_t& stamp) const {
    constexpr int kMaxChain = 32;
    const Node2D* chain[kMaxChain];
    int n = 0;
    const Node2D* top = this;
    const Node* above = top->GetParent();
    for (;;) {
        chain[n++] = top;
        if (!above || !above->IsNode2D() || n == kMaxChain) break;
        top = static_cast<const Node2D*>(above);
        above = top->GetParent();
    }
    // Above the chain: nothing, a plain node (a fresh space), a drawn parent that is not a 2D node
    // (it keeps no cache: never fresh under it) or, past the chain's length, a 2D node.
    uint64_t parentStamp = 0;
    const Transform2D* aboveGlobal = nullptr;
    Transform2D uncached;
    bool aboveUncached = false;
    if (above && above->IsNode2D()) {
        aboveGlobal = &static_cast<const Node2D*>(above)->CachedGlobalTransform(parentStamp);
    } else if (above && above->IsCanvasItem()) {
        uncached = static_cast<const CanvasItem*>(above)->GetGlobalTransform();
        aboveGlobal = &uncached;
        aboveUncached = true;
    }
    for (int i = n - 1; i >= 0; --i) {
        const Node2D* node = chain[i];
        if (aboveUncached || !node->MadeFrom(above, parentStamp))
            node->Remake(aboveGlobal, above, parentStamp);
        aboveUncached = false;
        above = node;
        aboveGlobal = &node->global_;
        parentStamp = node->stamp_;
    }
    stamp = stamp_;
    return global_;
}

void Node2D::Remake(const Transform2D* above, const Node* parent, uint64_t parentStamp) const {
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
    uint64_t stamp;
    Transform2D g = CachedGlobalTransform(stamp);
    g.origin = p;
    // Settling this node settled a 2D parent too: its transform is read as it was left.
    const Node* parent = GetParent();
    if (parent && parent->IsNode2D())
        SetTransform(static_cast<const Node2D*>(parent)->LastGlobalTransform().AffineInverse() * g);
    else
        SetGlobalTransform(g);
}

}  // namespace eng
