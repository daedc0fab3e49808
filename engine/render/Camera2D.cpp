/*
 * Chooses the camera a tree is viewed through and builds its world-to-view transform. Cameras find
 * one another through the group kGroup, and their current flags decide the choice.
 */
#include "engine/render/Camera2D.h"

#include "engine/core/ClassDB.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"

namespace eng {

ENG_REGISTER(Camera2D, "Camera2D") {
    ENG_PROP(zoom);
    ENG_PROP(centered);
    ENG_PROP(current);
    ENG_METHOD(MakeCurrent);
}

void Camera2D::MakeCurrent() {
    if (SceneTree* t = GetTree())
        for (Node* n : t->GetNodesInGroup(kGroup))
            if (auto* cam = dynamic_cast<Camera2D*>(n)) cam->current = false;
    // Set after the loop, which clears this camera's flag too when it is in the tree.
    current = true;
}

Transform2D Camera2D::GetViewTransform() const {
    Vec2 pos = GetGlobalPosition();
    Transform2D t;
    t.x = {zoom.x, 0};
    t.y = {0, zoom.y};
    Vec2 anchor = centered ? Vec2{Renderer::kViewWidth / 2, Renderer::kViewHeight / 2} : Vec2{};
    // With zoom 2 and the camera at (100, 50), uncentred, the origin is (-200, -100), so world
    // (100, 50) lands on view (0, 0).
    t.origin = anchor - Vec2{pos.x * zoom.x, pos.y * zoom.y};
    return t;
}

Camera2D* Camera2D::GetCurrent(SceneTree& tree) {
    const auto& cams = tree.GetNodesInGroup(kGroup);
    for (size_t i = cams.size(); i-- > 0;)
        if (auto* cam = dynamic_cast<Camera2D*>(cams[i]); cam && cam->current) return cam;
    return nullptr;
}

}  // namespace eng
