#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "game/Resource/Battle/PlantGridCell.h"

namespace game {

/// One cell template for an inclusive rectangle of cells.
class BattleGroundGridConfig : public eng::Resource {
    ENG_CLASS(BattleGroundGridConfig, eng::Resource)
public:
    /// [x0, y0, x1, y1]: columns x0 to x1 of rows y0 to y1, both ends included.
    std::vector<int> gridRange{0, 0, 0, 0};
    /// The template: each cell of the rectangle gets its own copy. None leaves the cells as they are.
    std::shared_ptr<PlantGridCell> cell;

    /// The (column, row) of every cell of the rectangle that lies in the plant control's cell array,
    /// row by row.
    std::vector<eng::Vec2> GetCells() const;

    void OnLoaded() override;
};

}  // namespace game
