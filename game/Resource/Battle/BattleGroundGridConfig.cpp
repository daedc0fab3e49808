/*
 * Pairs a cell template with a rectangle and turns that rectangle into a list of cells. Loading
 * rejects a range that is not four numbers, and GetCells clips the range to the cell array.
 */
#include "game/Resource/Battle/BattleGroundGridConfig.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/BattleManagerControl.h"

namespace game {

ENG_REGISTER(game::BattleGroundGridConfig, "BattleGroundGridConfig") {
    ENG_PROP(gridRange);
    ENG_PROP(cell);
}

void BattleGroundGridConfig::OnLoaded() {
    if (gridRange.size() != 4)
        throw eng::RecordError{"field 'gridRange': must be four whole numbers [x0, y0, x1, y1]"};
}

std::vector<eng::Vec2> BattleGroundGridConfig::GetCells() const {
    std::vector<eng::Vec2> cells;
    // Keeps the indexing below in bounds for a config that was filled without OnLoaded.
    if (gridRange.size() != 4) return cells;
    // Only cells of the plant control's array exist, so a huge range costs no more than it.
    constexpr int last = BattleManagerControl::kCellArraySize - 1;
    int x0 = std::max(gridRange[0], 0), y0 = std::max(gridRange[1], 0);
    int x1 = std::min(gridRange[2], last), y1 = std::min(gridRange[3], last);
    // [1, 0, 2, 1] gives (1,0), (2,0), (1,1), (2,1); a reversed range such as [3, 0, 1, 0] gives
    // none.
    for (int row = y0; row <= y1; ++row)
        for (int column = x0; column <= x1; ++column)
            cells.emplace_back(static_cast<double>(column), static_cast<double>(row));
    return cells;
}

}  // namespace game
