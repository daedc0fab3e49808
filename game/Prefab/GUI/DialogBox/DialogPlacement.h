#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Control;
class Node;
}  // namespace eng

namespace game {

/// Where a dialog stands on the 1050 by 600 view: its middle, which is the origin of its scene.
inline constexpr eng::Vec2 kDialogViewPosition{525, 300};

/// A node made from a scene, not yet in the tree (fields may be set before it becomes ready);
/// null (with the loader's line) when the scene is missing or its root is not a T.
std::unique_ptr<eng::Node> MakeSceneNode(const std::string& scenePath);
template <typename T>
std::unique_ptr<T> MakeFromScene(const std::string& scenePath) {
    auto node = MakeSceneNode(scenePath);
    if (auto* t = dynamic_cast<T*>(node.get())) {
        node.release();
        return std::unique_ptr<T>(t);
    }
    return nullptr;
}

/// Adds the dialog under `parent` so that it stands at the middle of the view whatever the
/// parent's own placement.
eng::Control* PlaceDialog(eng::Node* parent, std::unique_ptr<eng::Control> dialog);
template <typename T>
T* PlaceDialog(eng::Node* parent, std::unique_ptr<T> dialog) {
    return static_cast<T*>(PlaceDialog(parent, std::unique_ptr<eng::Control>(dialog.release())));
}

}  // namespace game
