/*
 * Shows the path tiles from the previous thing's finish flag, polled every frame; with no previous
 * thing the link counts as reached.
 */
#include "game/Prefab/Map/MapLevelThing.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(MapLevelThing, "MapLevelThing") {
    ENG_PROP(tileNode);
    ENG_PROP(previewNode);
    ENG_PROP(finish);
}

bool MapLevelThing::Reached() const {
    const MapLevelThing* before = previewNode.Get();
    return !before || before->finish;
}

void MapLevelThing::Process(double) {
    if (eng::CanvasItem* tiles = tileNode.Get()) tiles->SetVisible(Reached());
}

}  // namespace game
