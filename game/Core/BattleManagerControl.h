#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace eng {
class Node;
}

namespace game {

class BackgroundConfig;
class PacketConfig;
class SeedBankConfig;

class BattleCharacter;
class BattleTombstone;
class PlantGridCell;

/// What the battle facade needs from the battle screen's control: its parts, the seed bank's
/// bank and the plant control's grid. The battle control implements it; tests use small fakes.
class BattleManagerControl {
public:
    /// Columns and rows of the plant control's cell array (the grid proper uses the first ones).
    static constexpr int kCellArraySize = 20;

    virtual ~BattleManagerControl() = default;

    virtual eng::Node* GetPlantControl() = 0;
    virtual eng::Node* GetSunControl() = 0;
    virtual eng::Node* GetSeedBank() = 0;
    virtual eng::Node* GetLevelControl() = 0;

    virtual int GetSunNum() const = 0;
    virtual void SetSunNum(int sunNum) = 0;
    virtual int GetExpNum() const = 0;

    /// The grid origin, cell size and column and row count in play.
    virtual eng::Vec2 GetBeginPos() const = 0;
    virtual eng::Vec2 GetGridSize() const = 0;
    virtual eng::Vec2 GetGridNum() const = 0;
    /// The cell at (column, row), both within 0 to kCellArraySize - 1; none when there is none.
    virtual PlantGridCell* GetCell(int column, int row) = 0;

    // The cell's answers at (column, row). Each tolerates a position outside the array or a
    // missing cell, and then answers as a flat, empty cell would.
    /// The cell's ground height.
    double GetCellZ(int column, int row);
    /// A laddered nut body stands on the cell.
    bool GetCellCharacterLadder(int column, int row);
    /// The cell's first occupant to eat, none when nothing there may be eaten.
    BattleCharacter* GetCellEatFirst(int column, int row);
    /// Writes a tombstone into the cell's tombstone slot.
    void SetCellTombstone(int column, int row, BattleTombstone* tombstone);

    // What the characters ask of the battle screen's parts. Each has a neutral default so a
    // control that lacks the part (and the tests' small fakes) still works.
    /// The plant control raises a tombstone on a free cell of the grid.
    virtual void CreateTombstone(eng::Vec2 /*gridPos*/) {}
    /// The seed bank's experience adder.
    virtual void AddExp(int /*num*/) {}
    /// Loses the battle.
    virtual void BattleFail() {}

    // What level events and the level's set-up ask of the seed bank, the plant control and the
    // battle control. Neutral until those parts exist.
    /// The plant control plants `packet` at the cell, free of price and cool-down, and returns it.
    virtual BattleCharacter* Plant(const std::shared_ptr<PacketConfig>& /*packet*/, eng::Vec2 /*gridPos*/) {
        return nullptr;
    }
    /// The seed bank takes one more card now.
    virtual void SeedBankAddPacket(const std::shared_ptr<PacketConfig>& /*packet*/) {}
    /// The seed bank rebuilds its cards from `seedBank`, keeping its sun and experience.
    virtual void SeedBankInit(const std::shared_ptr<SeedBankConfig>& /*seedBank*/) {}
    /// New lawn picture, grid geometry and cell templates. Before the grid is built (a level-start
    /// event) there are no cells to template; the level's own background follows anyway.
    virtual void BackgroundSet(const std::shared_ptr<BackgroundConfig>& /*background*/) {}

    // What the level control asks of the battle control. Neutral until that control exists.
    /// The layer the characters stand in; none without one.
    virtual eng::Node* GetCharacterNode() { return nullptr; }
    /// Unchecks the speed-up box (the opening sets the time scale back to 1 itself).
    virtual void SpeedUpClear() {}
    /// The portal control starts its portals.
    virtual void PortalInit(int /*num*/, double /*changeTime*/, eng::Vec2 /*limitRow*/) {}
};

}  // namespace game
