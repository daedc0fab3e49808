#pragma once
#include <memory>
#include <string>

#include "engine/resource/Json.h"
#include "engine/resource/Resource.h"

namespace eng {

class Node;

/// A scene: a JSON description of a node tree, instanced through the reflection registry.
///
/// File format (data path + ".scene"):
///   { "extends": "Base/Scene"?, "root": NODE }
///   NODE = { "class": "Node2D" | "instance": "Sub/Scene", "name": "N", "unique": bool,
///            "props": { field: value }, "groups": [..], "children": [NODE..],
///            "connections": [ { "signal": "pressed", "to": "../X", "method": "OnPressed", "oneShot": bool }
///            ], "edit": { "Child/Path": { "props": {...} } } }
/// Values follow the field's type; {"node": "path"} refers to another node of the scene (resolved
/// after the tree is built, relative to the node being set).
class PackedScene : public Resource {
    ENG_CLASS(PackedScene, Resource)
public:
    void SetData(Json data) { data_ = std::move(data); }
    const Json& Data() const { return data_; }
    /// Builds a new tree; null (after one diagnostic line) when the scene is malformed.
    std::unique_ptr<Node> Instantiate() const;
    /// Same, with the diagnostic handed back in error instead of printed.
    std::unique_ptr<Node> Instantiate(std::string& error) const;
    template <typename T>
    std::unique_ptr<T> InstantiateAs() const {
        auto n = Instantiate();
        if (auto* t = dynamic_cast<T*>(n.get())) {
            n.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

private:
    Json data_;
};

}  // namespace eng
