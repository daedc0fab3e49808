/*
 * Registers the background's fields and checks them after loading, so that the grid size is whole
 * and not negative and each groundSet entry is present. InGrid then tests cells against that size.
 */
#include "game/Resource/Battle/BackgroundConfig.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BackgroundConfig, "BackgroundConfig") {
    ENG_PROP(image);
    ENG_PROP(beginPos);
    ENG_PROP(gridNum);
    ENG_PROP(gridSize);
    ENG_PROP(groundSet);
}

void BackgroundConfig::OnLoaded() {
    if (!IsWholeVec2(gridNum) || gridNum.x < 0 || gridNum.y < 0)
        throw eng::RecordError{"field 'gridNum': must be two whole numbers of zero or more"};
    for (size_t i = 0; i < groundSet.size(); ++i)
        if (!groundSet[i])
            throw eng::RecordError{"field 'groundSet[" + std::to_string(i) +
                                   "]': a cell template is required"};
}

bool BackgroundConfig::InGrid(eng::Vec2 cell) const {
    // Indices start at 0, so with gridNum (9, 5) the cell (8, 4) is inside and (9, 4) is not.
    return IsWholeVec2(cell) && cell.x >= 0 && cell.y >= 0 && cell.x < gridNum.x && cell.y < gridNum.y;
}

// Infinity equals its own floor, hence the separate finite test.
bool IsWholeVec2(eng::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x == std::floor(v.x) && v.y == std::floor(v.y);
}

}  // namespace game
