#pragma once
#include <memory>

#include "engine/core/Value.h"
#include "engine/render/Material.h"
#include "engine/resource/Resource.h"

namespace game {

/// A material as a data record: the parameters a canvas group starts with. Each character copies
/// them into its own group, so setting one character's parameter never touches another.
class ShaderMaterial : public eng::Resource {
    ENG_CLASS(ShaderMaterial, eng::Resource)
public:
    eng::DictPtr params = std::make_shared<eng::Dict>();

    /// Fills material with a copy of the parameters.
    void CopyTo(eng::Material& material) const;
};

}  // namespace game
