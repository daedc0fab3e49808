#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Resource/Packet/SeedBankConfig.h"

namespace game {

class BattleCharacter;
class BattleSeedBank;
class PlantControl;
class PortalControl;
class SunControl;

/// The development lawn: a small battle control with the seed bank, the sun control and a
/// character layer, for trying the battle's parts by hand. No screen leads here; start it with
/// --scene Scene/TestScene/LawnTest/LawnTest. The battle screen replaces it.
///
/// Children by name: "CellLayer" (the cells drawn from the live geometry), "TombstoneNode",
/// "CharacterNode", "PortalControl", "PlantControl", "SunControl", "SeedBank". The plant control comes before
/// the seed bank: it handles "Press" first.
class LawnTest : public eng::Node2D, public BattleManagerControl {
    ENG_CLASS(LawnTest, eng::Node2D)
public:
    LawnTest() : eng::Node2D("LawnTest") {}

    /// The cards the bank starts with, and its counters.
    std::shared_ptr<SeedBankConfig> seedBankConfig;
    int startSun = 150;
    int startExp = 0;
    std::shared_ptr<BackgroundConfig> background;
    /// Tombstones raised at the start, and the lanes iced to x 700.
    std::vector<eng::Vec2> startTombstones;
    std::vector<int> startIce;
    /// Portal pairs started with the lawn (none at 0), their interval and column range.
    int portalNum = 0;
    double portalChangeTime = 30.0;
    eng::Vec2 portalLimitRow{5.0, 8.0};
    /// Local players steering movers, handed to Global as the level chooser would.
    int playerNum = 2;

    eng::Weak<eng::Node2D> characterNode;
    eng::Weak<eng::Node2D> tombstoneNode;
    eng::Weak<SunControl> sunControl;
    eng::Weak<BattleSeedBank> seedBank;
    eng::Weak<PlantControl> plantControl;
    eng::Weak<PortalControl> portalControl;

    eng::Node* GetPlantControl() override;
    eng::Node* GetSunControl() override;
    eng::Node* GetSeedBank() override;
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override;
    void SetSunNum(int sunNum) override;
    int GetExpNum() const override;
    eng::Vec2 GetBeginPos() const override;
    eng::Vec2 GetGridSize() const override;
    eng::Vec2 GetGridNum() const override;
    PlantGridCell* GetCell(int column, int row) override;
    void CreateTombstone(eng::Vec2 gridPos) override;
    void AddExp(int num) override;
    BattleCharacter* Plant(const std::shared_ptr<PacketConfig>& packet, eng::Vec2 gridPos) override;
    void BackgroundSet(const std::shared_ptr<BackgroundConfig>& config) override;
    void SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) override;
    void SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) override;

protected:
    void OnReady() override;

private:
    void CharacterAdd(BattleCharacter* character, eng::Vec2 pos);
    /// One rectangle per live cell; pot ground in brown, mover ground tinted by its moveId.
    void DrawCells();
};

}  // namespace game
