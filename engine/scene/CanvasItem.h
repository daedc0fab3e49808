#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace eng {

class Renderer;

/// Anything drawn: visibility, colour modulation (inherited by children) and draw order.
class CanvasItem : public Node {
    ENG_CLASS(CanvasItem, Node)
public:
    CanvasItem() { canvasItem_ = true; }
    explicit CanvasItem(std::string name) : Node(std::move(name)) { canvasItem_ = true; }

    bool visible = true;
    Color modulate{};
    Color selfModulate{};
    int zIndex = 0;
    bool zAsRelative = true;

    bool IsVisible() const { return visible; }
    void SetVisible(bool v) { visible = v; }
    void Show() { visible = true; }
    void Hide() { visible = false; }
    /// Visible itself and through all its drawn ancestors.
    bool IsVisibleInTree() const;
    /// The modulate of this item and all its drawn ancestors, multiplied.
    Color GetGlobalModulate() const;
    /// z-index after adding the parents' when relative.
    int GetGlobalZ() const;

    /// Transform from this item's space to the canvas it is drawn on.
    virtual Transform2D GetGlobalTransform() const;
    /// Draws this item's own content (children are drawn by the renderer's walk).
    virtual void Draw(Renderer&) {}
};

}  // namespace eng
