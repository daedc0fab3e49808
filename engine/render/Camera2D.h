#pragma once
#include "engine/scene/Node2D.h"

namespace eng {

class SceneTree;

/// The camera of the world canvas. Its global position is the world point shown at the view's
/// top-left corner (or at its centre when `centered`); zoom above 1 magnifies, per axis.
/// Screen-space layers (CanvasLayer) are not moved by it.
class Camera2D : public Node2D {
    ENG_CLASS(Camera2D, Node2D)
public:
    Camera2D() { AddToGroup(kGroup); }
    explicit Camera2D(std::string name) : Node2D(std::move(name)) { AddToGroup(kGroup); }
    static constexpr const char* kGroup = "__camera2d";

    Vec2 zoom{1, 1};
    bool centered = false;
    bool current = true;

    void MakeCurrent();
    /// World to view transform.
    Transform2D GetViewTransform() const;

    /// The camera that draws the world of tree: the last entered camera marked current; null when none.
    static Camera2D* GetCurrent(SceneTree& tree);
};

}  // namespace eng
