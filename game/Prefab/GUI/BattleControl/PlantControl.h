#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"

namespace eng {
class Sprite2D;
}

namespace game {

class BattleCharacter;
class BattlePacket;
class IceCap;

/// The lawn of the battle screen: the live grid of cells with their terrain templates, one ice cap
/// per lane, the held packet's picture, the planting ghosts and the shovel cursor. Each frame it
/// finds the cell under the pointer and, on "Press", plants the held packet or shovels. `Plant` is
/// the one road by which characters come onto the grid.
///
/// Children by name: "PacketSprite", "PacketShow", "PacketCarryShow", "Shovel", "PlayerMower1" to
/// "PlayerMower3" (the movers' markers) and "IceNode" (parent of the ice caps). It must process
/// before the seed bank, which drops the held packet on the same "Press".
class PlantControl : public eng::Node2D {
    ENG_CLASS(PlantControl, eng::Node2D)
public:
    static constexpr double GridOffsetY = 70.0;
    static constexpr int kSize = BattleManagerControl::kCellArraySize;
    static constexpr const char* kPlantSound = "Assets/Audio/Effect/General/Plant/Plant.json";
    static constexpr const char* kDirtScene = "Prefab/Particles/Dirt/Dirt/Dirt";
    static constexpr const char* kTombstoneScene = "Prefab/Character/Tombstone/Tombstone";
    /// The shovel cursor's width.
    static constexpr double kShovelWidth = 65.0;
    /// Ice caps stand here; IceCapSet lengthens from kIceStart once a marker is left of kIceLimit.
    static constexpr double kIceCapX = 1030.0;
    static constexpr double kIceLimit = 1020.0;
    static constexpr double kRecycleGap = 0.05;
    static constexpr double kPlantedAlways = 0.1;

    using Grid = std::array<std::array<std::shared_ptr<PlantGridCell>, kSize>, kSize>;

    PlantControl() : eng::Node2D("PlantControl") {}

    eng::Vec2 beginPos{256.0, 80.0};
    /// Whole numbers: the live columns and rows.
    eng::Vec2 gridNum{3.0, 5.0};
    eng::Vec2 gridSize{80.0, 95.0};
    eng::Weak<BattlePacket> choosePacket;
    std::shared_ptr<ShovelConfig> shovelConfig;
    /// The live cells and, per position, the terrain template, indexed [column][row].
    Grid grid;
    Grid gridRemember;
    std::vector<eng::Weak<IceCap>> iceCapLine;
    /// Where tombstones go: the battle control's tombstone layer.
    eng::Weak<eng::Node> tombstoneNode;

    /// A new character must enter the field at this position: the battle control takes it with
    /// TakeCreated and adds it to its character layer before the signal returns.
    eng::Signal<BattleCharacter*, eng::Vec2> characterCreate;
    /// The character being announced by characterCreate; none outside the signal.
    std::unique_ptr<BattleCharacter> TakeCreated();

    void Init(std::shared_ptr<BackgroundConfig> backgroundConfig);
    void BackgroundSet(std::shared_ptr<BackgroundConfig> backgroundConfig);
    void PacketChoose(BattlePacket* packet);
    void PacketRelease(BattlePacket* packet);
    void ShovelPick(std::shared_ptr<ShovelConfig> shovel);
    void ShovelRelease();
    void PacketUse(eng::Vec2 gridPos, BattlePacket* packet);
    /// Creates the packet's character on the cell and returns it; none outside the live grid or
    /// when the packet makes no character.
    BattleCharacter* Plant(eng::Vec2 gridPos, std::shared_ptr<PacketConfig> packet);
    /// Runs the packet's cover events on the cell's covered occupant and returns it.
    BattleCharacter* GetCoverCharacter(eng::Vec2 gridPos, std::shared_ptr<PacketConfig> packet);
    /// Recycles the cell's occupants one by one, kRecycleGap apart.
    void PlantRecycle(eng::Vec2 gridPos);
    void CreateTombstone(eng::Vec2 gridPos);
    void IceCapSet(int row, eng::Vec2 pos);
    void IceCapAlive(int row);

    /// The live cell at (column, row), none outside the array.
    PlantGridCell* GetCell(int column, int row) const;
    /// Within the live grid.
    bool InGrid(eng::Vec2 gridPos) const;
    /// The cell under a point of the plant control's canvas, (-1, -1) for none: the last hit in
    /// column-then-row order wins, and a cell the ice of its lane reaches into is never hit.
    eng::Vec2 CellAt(eng::Vec2 point);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void FindParts();
    eng::Vec2 FootPoint(eng::Vec2 gridPos) const;
    /// The ghost's point for a packet over (column, row) of height z.
    eng::Vec2 GhostPoint(int column, int row, double z, const PacketConfig& packet) const;
    /// Makes the packet's character, or none (one line) when its scene makes none.
    std::unique_ptr<BattleCharacter> MakeCharacter(const PacketConfig& packet);
    /// Announces a new character and returns it once the battle control has taken it.
    BattleCharacter* Announce(std::unique_ptr<BattleCharacter> character, eng::Vec2 pos);
    void KeepProcessing(BattleCharacter* character);
    void StartDirt(eng::Vec2 pos);
    void PlaySound();
    void SetCover(const PacketConfig& packet, bool open);
    eng::Task RecycleTask(eng::Vec2 gridPos);

    eng::Weak<eng::Sprite2D> packetSprite_;
    eng::Weak<eng::Sprite2D> packetShow_;
    eng::Weak<eng::Sprite2D> packetCarryShow_;
    eng::Weak<eng::Sprite2D> shovel_;
    eng::Weak<eng::Node> iceNode_;
    std::unique_ptr<BattleCharacter> created_;
};

}  // namespace game
