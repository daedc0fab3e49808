#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Node2D.h"

namespace eng {

/// Draws its children as one picture, then applies its material while compositing it (see Material
/// for the parameters). Each group owns its material, so setting a parameter on one character never
/// touches another.
class CanvasGroup : public Node2D {
    ENG_CLASS(CanvasGroup, Node2D)
public:
    using Node2D::Node2D;

    Material material;

    void SetShaderParameter(const std::string& name, const Value& v) { material.Set(name, v); }
    Value GetShaderParameter(const std::string& name) const {
        const Value* v = material.Find(name);
        return v ? *v : Value();
    }
    /// The parameters as a dictionary (scene files set them this way).
    DictPtr GetParams() const;
    void SetParams(const DictPtr& d);
};

}  // namespace eng
