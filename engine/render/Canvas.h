#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneTree;
class Node;
class CanvasItem;
class Renderer;
class CanvasLayer;

/// Conversions between view coordinates (the 1050 by 600 view that input events use) and the canvas
/// spaces nodes live in: the world (moved by the current camera) or a screen-space layer.
namespace Canvas {
/// World to view, through the current camera (identity without one).
Transform2D WorldToViewTransform(SceneTree& tree);
Vec2 ViewToWorld(SceneTree& tree, Vec2 view);
Vec2 WorldToView(SceneTree& tree, Vec2 world);
/// The layer node is drawn on (null for the world).
CanvasLayer* LayerOf(const Node* node);
/// Canvas of node to view: its layer's transform, or the camera's for the world.
Transform2D CanvasToViewTransform(const Node* node);
/// A view point (an input position) in the canvas space node lives in: world coordinates through
/// the camera, or its layer's coordinates.
Vec2 ViewToCanvas(const Node* node, Vec2 view);
/// Draw-order key of a canvas item: its layer number (0 for the world) and global z.
int LayerNumber(const Node* node);
}  // namespace Canvas

/// Draws a scene tree: canvas layers by number (the world is 0), within each the items sorted by
/// global z-index and otherwise in tree order; hidden items hide their children; modulate multiplies
/// down the tree; a CanvasGroup's children are drawn into a layer that is composited with its material.
class CanvasDrawer {
public:
    void Draw(SceneTree& tree, Renderer& r, Color clear = Color(0, 0, 0, 1));
    /// Items drawn by the last Draw.
    size_t ItemCount() const { return drawn_; }

private:
    struct Item {
        CanvasItem* item;
        int z;
        Color modulate;
        int sublist;  // list of a canvas group's children, -1 otherwise
    };
    struct Context {
        int layer;
        Transform2D xform;
        int list;
    };
    int NewList();
    void Walk(Node* n, int list, Color mod, int z);
    void DrawList(Renderer& r, const Transform2D& xform, int list);

    std::vector<std::vector<Item>> lists_;
    size_t listsUsed_ = 0;
    std::vector<Context> contexts_;
    size_t drawn_ = 0;
};

}  // namespace eng
