/*
 * Registers Resource with its path as the "resourcePath" property.
 */
#include "engine/resource/Resource.h"

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(Resource, "Resource") { c.Prop("resourcePath", &Resource::GetPath, &Resource::SetPath); }

}  // namespace eng
