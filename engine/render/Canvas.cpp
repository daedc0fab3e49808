/*
 * Converts points between view and canvas space, and draws a tree in two passes. Walk first
 * gathers visible items into lists, one for the world, one per visible layer and one per canvas
 * group, carrying modulate and z down the tree; DrawList then orders each list by z and sends it
 * to the renderer. Lists are named by index and shared between the passes, so Draw finishes
 * walking before it draws the first list.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/Camera2D.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace Canvas {

Transform2D WorldToViewTransform(SceneTree& tree) {
    if (Camera2D* cam = Camera2D::GetCurrent(tree)) return cam->GetViewTransform();
    return Transform2D{};
}

Vec2 ViewToWorld(SceneTree& tree, Vec2 view) {
    return WorldToViewTransform(tree).AffineInverse().Xform(view);
}
Vec2 WorldToView(SceneTree& tree, Vec2 world) {
    return WorldToViewTransform(tree).Xform(world);
}

CanvasLayer* LayerOf(const Node* node) {
    // The search starts at the parent, so a CanvasLayer is not on its own layer, and the nearest
    // enclosing layer wins.
    for (const Node* n = node ? node->GetParent() : nullptr; n; n = n->GetParent())
        if (auto* l = dynamic_cast<const CanvasLayer*>(n)) return const_cast<CanvasLayer*>(l);
    return nullptr;
}

Transform2D CanvasToViewTransform(const Node* node) {
    if (CanvasLayer* l = LayerOf(node)) return l->GetLayerTransform();
    if (node && node->GetTree()) return WorldToViewTransform(*node->GetTree());
    return Transform2D{};
}

Vec2 ViewToCanvas(const Node* node, Vec2 view) {
    return CanvasToViewTransform(node).AffineInverse().Xform(view);
}

int LayerNumber(const Node* node) {
    CanvasLayer* l = LayerOf(node);
    return l ? l->layer : 0;
}

}  // namespace Canvas

// Reuses the lists of earlier draws with their capacity. Growing lists_ can move the inner
// vectors, so callers keep the index, not a reference.
int CanvasDrawer::NewList() {
    if (listsUsed_ == lists_.size()) lists_.emplace_back();
    lists_[listsUsed_].clear();
    return static_cast<int>(listsUsed_++);
}

void CanvasDrawer::Walk(Node* n, int list, Color mod, int z) {
    for (const auto& childPtr : n->Children()) {
        Node* child = childPtr.get();
        if (auto* ci = dynamic_cast<CanvasItem*>(child)) {
            // Skipping here drops the whole subtree, including a CanvasLayer below the hidden
            // item.
            if (!ci->visible) continue;
            Color m = mod * ci->modulate;
            // Under a z of 2, a zIndex of 3 gives 5 when relative and 3 when not.
            int cz = ci->zAsRelative ? z + ci->zIndex : ci->zIndex;
            int sub = -1;
            if (dynamic_cast<CanvasGroup*>(ci)) sub = NewList();
            lists_[list].push_back(Item{ci, cz, m, sub});
            // The group's children sort among themselves inside its picture.
            Walk(ci, sub >= 0 ? sub : list, m, cz);
        } else if (auto* layer = dynamic_cast<CanvasLayer*>(child)) {
            if (!layer->visible) continue;
            // A layer gets its own context even inside a group, so its items are not part of the
            // group's picture.
            int l = NewList();
            contexts_.push_back(Context{layer->layer, layer->GetLayerTransform(), l});
            Walk(layer, l, Color{}, 0);
        } else {
            // A plain node starts a fresh canvas space, as CanvasItem's transform does.
            Walk(child, list, Color{}, 0);
        }
    }
}

void CanvasDrawer::DrawList(Renderer& r, const Transform2D& xform, int list) {
    auto& items = lists_[list];
    auto byZ = [](const Item& a, const Item& b) { return a.z < b.z; };
    // Usually every item shares one z; skipping the sort then also skips its scratch allocation.
    if (!std::is_sorted(items.begin(), items.end(), byZ)) std::stable_sort(items.begin(), items.end(), byZ);
    for (const Item& it : items) {
        // Items bring their global transform, so the same xform serves nested lists too.
        // selfModulate is applied only here and does not reach the children.
        r.SetTransform(xform * it.item->GetGlobalTransform());
        r.SetModulate(it.modulate * it.item->selfModulate);
        it.item->Draw(r);
        ++drawn_;
        if (it.sublist >= 0) {
            auto* group = static_cast<CanvasGroup*>(it.item);
            if (group->material.Empty()) {
                DrawList(r, xform, it.sublist);
            } else {
                r.BeginGroup(group->material);
                DrawList(r, xform, it.sublist);
                r.EndGroup();
            }
        }
    }
}

void CanvasDrawer::Draw(SceneTree& tree, Renderer& r, Color clear) {
    listsUsed_ = 0;
    contexts_.clear();
    drawn_ = 0;
    int world = NewList();
    contexts_.push_back(Context{0, Canvas::WorldToViewTransform(tree), world});
    Walk(tree.GetRoot(), world, Color{}, 0);
    // The sort is stable, so layers numbered 0 follow the world, which was pushed first; negative
    // ones are drawn beneath it.
    std::stable_sort(contexts_.begin(), contexts_.end(),
                     [](const Context& a, const Context& b) { return a.layer < b.layer; });
    r.BeginFrame(clear);
    for (const Context& c : contexts_) DrawList(r, c.xform, c.list);
    r.EndFrame();
}

}  // namespace eng
