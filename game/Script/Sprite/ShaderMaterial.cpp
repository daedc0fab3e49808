/*
 * Replaces a material's contents with the stored parameters; the target is cleared first, so null
 * `params` leave it empty.
 */
#include "game/Script/Sprite/ShaderMaterial.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::ShaderMaterial, "ShaderMaterial") {
    ENG_PROP(params);
}

void ShaderMaterial::CopyTo(eng::Material& material) const {
    material.Clear();
    if (!params) return;
    for (const auto& [name, value] : *params) material.Set(name, value);
}

}  // namespace game
