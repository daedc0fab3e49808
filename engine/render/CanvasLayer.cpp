/*
 * Registers the layer's order, visibility, offset and scale as properties by name.
 */
#include "engine/render/CanvasLayer.h"

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(CanvasLayer, "CanvasLayer") {
    ENG_PROP(layer);
    ENG_PROP(visible);
    ENG_PROP(offset);
    ENG_PROP(scale);
}

}  // namespace eng
