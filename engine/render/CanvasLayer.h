#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace eng {

/// A screen-space layer (HUD, dialogs): its children are drawn in view coordinates above (or below,
/// by `layer`) the world, and the camera does not move them. The world is layer 0.
class CanvasLayer : public Node {
    ENG_CLASS(CanvasLayer, Node)
public:
    using Node::Node;

    int layer = 1;
    bool visible = true;
    Vec2 offset{};
    Vec2 scale{1, 1};

    Transform2D GetLayerTransform() const { return Transform2D::Make(offset, 0, scale); }
};

}  // namespace eng
