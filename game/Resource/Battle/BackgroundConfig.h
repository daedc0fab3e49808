#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resource/Resource.h"
#include "game/Resource/Battle/BattleGroundGridConfig.h"

namespace game {

/// Both components are finite whole numbers: the check for the records' integer vectors.
bool IsWholeVec2(eng::Vec2 v);

/// The lawn picture and the grid geometry, with cell templates for rectangles of cells.
class BackgroundConfig : public eng::Resource {
    ENG_CLASS(BackgroundConfig, eng::Resource)
public:
    /// Data path of the picture; empty for none.
    std::string image;
    /// Screen position of the grid's top-left corner.
    eng::Vec2 beginPos{256.0, 80.0};
    /// Columns (x) and rows (y) in play, whole numbers; the rows are the lanes.
    eng::Vec2 gridNum{9.0, 5.0};
    eng::Vec2 gridSize{80.0, 95.0};
    /// Applied in list order, later rectangles over earlier ones.
    std::vector<std::shared_ptr<BattleGroundGridConfig>> groundSet;

    int Columns() const { return static_cast<int>(gridNum.x); }
    int Rows() const { return static_cast<int>(gridNum.y); }
    /// (column, row) is a cell of the grid in play.
    bool InGrid(eng::Vec2 cell) const;

    void OnLoaded() override;
};

}  // namespace game
