/*
 * Exposes the group's material as a dictionary property, copying parameters out and replacing them
 * as a set.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(CanvasGroup, "CanvasGroup") {
    c.Prop("params", &CanvasGroup::GetParams, &CanvasGroup::SetParams);
    ENG_METHOD(SetShaderParameter);
    ENG_METHOD(GetShaderParameter);
}

DictPtr CanvasGroup::GetParams() const {
    auto d = std::make_shared<Dict>();
    for (const auto& [k, v] : material.Params()) d->Set(k, v);
    return d;
}

void CanvasGroup::SetParams(const DictPtr& d) {
    // Clearing first means the parameters are replaced, not merged; a null d just clears them.
    material.Clear();
    if (!d) return;
    for (const auto& [k, v] : *d) material.Set(k, v);
}

}  // namespace eng
