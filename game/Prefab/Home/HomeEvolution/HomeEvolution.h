#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/CanvasItem.h"
#include "game/Prefab/Map/MapThing/MapThing.h"

namespace game {

/// An evolution in the home: what it shows appears once the profile has earned it.
class HomeEvolution : public MapThing {
    ENG_CLASS(HomeEvolution, MapThing)
public:
    /// A key of the profile's "Evolution" record.
    std::string saveKey;
    /// Shown once that evolution is earned.
    eng::Weak<eng::CanvasItem> showNode;

protected:
    void OnReady() override;
};

}  // namespace game
