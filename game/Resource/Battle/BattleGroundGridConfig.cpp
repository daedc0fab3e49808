#include "game/Resource/Battle/BattleGroundGridConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/resource/ResourceLoader.h"

namespace game {

ENG_REGISTER(game::BattleGroundGridConfig, "BattleGroundGridConfig") {
    c.Prop("gridRange", &BattleGroundGridConfig::gridRange);
}

void BattleGroundGridConfig::OnLoaded() {
    if (gridRange.size() != 4)
        throw eng::RecordError{"field 'gridRange': must be four whole numbers [x0, y0, x1, y1]"};
}

std::vector<eng::Vec2> BattleGroundGridConfig::GetCells() const {
    std::vector<eng::Vec2> cells;
    if (gridRange.size() != 4) return cells;
    for (int row = gridRange[1]; row <= gridRange[3]; ++row)
        for (int column = gridRange[0]; column <= gridRange[2]; ++column)
            cells.emplace_back(static_cast<double>(column), static_cast<double>(row));
    return cells;
}

}  // namespace game
