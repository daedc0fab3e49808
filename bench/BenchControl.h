#pragma once
#include "engine/scene/Node2D.h"
#include "game/Core/BattleManagerControl.h"

namespace bench {

/// The battle screen's control on the default lawn (origin (256, 80), 9 by 5 cells of 80 by 95),
/// flat and without cells: with it registered, every character's frame reaches the grid geometry
/// (column, ground height) as it does in a battle.
class BenchControl : public eng::Node2D, public game::BattleManagerControl {
public:
    BenchControl() : eng::Node2D("BenchControl") {}
    eng::Node* GetPlantControl() override { return this; }
    eng::Node* GetSunControl() override { return this; }
    eng::Node* GetSeedBank() override { return nullptr; }
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override { return 0; }
    void SetSunNum(int) override {}
    int GetExpNum() const override { return 0; }
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return {9.0, 5.0}; }
    game::PlantGridCell* GetCell(int, int) override { return nullptr; }
};

}  // namespace bench
