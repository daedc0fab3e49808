#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Node2D.h"

namespace game {

/// A link of the adventure map's chain: the path that leads to it shows once the thing before it
/// is done.
class MapLevelThing : public eng::Node2D {
    ENG_CLASS(MapLevelThing, eng::Node2D)
public:
    using eng::Node2D::Node2D;

    /// The path tiles leading here, or none.
    eng::Weak<eng::CanvasItem> tileNode;
    /// The thing before this one in the chain, or none.
    eng::Weak<MapLevelThing> previewNode;
    /// The thing counts as done.
    bool finish = false;

    /// No thing before it, or that thing done.
    bool Reached() const;

    void Process(double delta) override;
};

}  // namespace game
