#include "engine/render/CanvasLayer.h"

#include "engine/core/ClassDB.h"

namespace eng {

ENG_REGISTER(CanvasLayer, "CanvasLayer") {
    c.Prop("layer", &CanvasLayer::layer);
    c.Prop("visible", &CanvasLayer::visible);
    c.Prop("offset", &CanvasLayer::offset);
    c.Prop("scale", &CanvasLayer::scale);
}

}  // namespace eng
