#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/resource/Paths.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Battle/BackgroundConfig.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Resource/Packet/ShovelConfig.h"

namespace eng {
class Sprite2D;
class Tween;
}  // namespace eng

namespace game {

class BattleCharacter;
class BattlePacket;
class Global;
class IceCap;

/// The lawn of the battle screen: the live grid of cells with their terrain templates, one ice cap
/// per lane, the held packet's picture, the planting ghosts and the shovel cursor. Each frame it
/// finds the cell under the pointer and, on "Press", plants the held packet or shovels, or with
/// nothing held hands the cell to a mover; then it steers the movers. `Plant` is the one road by
/// which characters come onto the grid.
///
/// Movers: up to three local players (Global's playerNum, read as 1 to 3) each own a marker on one
/// `canMove` cell and carry everything on it to a free neighbouring cell of the same `moveId`, one
/// step per direction press (keyboard platform) or by dragging (touch platform). A step toward a
/// cell whose plant is the "Dustbin" recycles the mover's own cell instead.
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
    static constexpr int kMaxPlayers = 3;
    /// A mover step and a marker's slide to a newly chosen cell.
    static constexpr double kMoveTimer = 0.5;
    /// A marker closes this share of its distance to its cell per second (at most all of it).
    static constexpr double kMarkerFollow = 15.0;
    static constexpr const char* kDustbinName = "Dustbin";
    /// A player without a mover.
    static constexpr eng::Vec2 kNoMover{-1.0, -1.0};

    /// How movers are steered: each player's four direction actions, or dragging the pointer.
    enum class MovePlatform { KEYBOARD = 0, TOUCH = 1 };
    /// Every desktop system steers by keyboard (or joypad); only a touch system drags.
    static MovePlatform PlatformOf(const std::string& osName);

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

    /// Per player, the grid position of the mover's cell (kNoMover for none) and the cell taken at
    /// selection or at the last step. The movers act on the live cell at movePos: a background
    /// change replaces cells.
    std::array<eng::Vec2, kMaxPlayers> movePos{kNoMover, kNoMover, kNoMover};
    std::array<std::weak_ptr<PlantGridCell>, kMaxPlayers> moveCell;
    /// The player whose mover the next selection sets.
    int moveChangeId = 0;
    /// Touch platform: "Press" is held.
    bool touch = false;
    /// Decided once from the system; tests set it to reach either branch.
    MovePlatform movePlatform = PlatformOf(eng::Paths::OSName());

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
    /// Row h's ice cap is shown and its ice reaches into column w.
    bool IceReaches(int w, int h) const;
    /// Global's playerNum as 1 to 3 (1 without Global).
    int PlayerNum() const;

    std::vector<eng::Vec2> GetMovePos() const { return {movePos.begin(), movePos.end()}; }
    /// Takes at most the first kMaxPlayers entries.
    void SetMovePos(std::vector<eng::Vec2> pos);

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void FindParts();
    /// What a hover and a "Press" on the cell at (w, h) do for what is held.
    void PointerOnCell(int w, int h, bool paused);
    void MoverSelect(int w, int h);
    void MoverSteer(eng::Vec2 pointerCell, double delta);
    eng::Vec2 MoverDirection(int id, const Global* global, eng::Vec2 pointerCell) const;
    /// The marker slides to a global point, easing out.
    void MarkerSlide(int id, eng::Vec2 to);
    eng::Vec2 FootPoint(eng::Vec2 gridPos) const;
    /// The ghost's point for a packet over (column, row) of height z.
    eng::Vec2 GhostPoint(int column, int row, double z, const PacketConfig& packet) const;
    /// Makes the packet's character, or none (one line) when its scene makes none.
    std::unique_ptr<BattleCharacter> MakeCharacter(const PacketConfig& packet);
    /// Announces a new character and returns it once the battle control has taken it.
    BattleCharacter* Announce(std::unique_ptr<BattleCharacter> character, eng::Vec2 pos);
    void KeepProcessing(BattleCharacter* character);
    eng::Task BackToInherit(BattleCharacter* character);
    void StartDirt(eng::Vec2 pos);
    void PlaySound();
    void SetCover(const PacketConfig& packet, bool open);
    eng::Task RecycleTask(eng::Vec2 gridPos);

    eng::Weak<eng::Sprite2D> packetSprite_;
    eng::Weak<eng::Sprite2D> packetShow_;
    eng::Weak<eng::Sprite2D> packetCarryShow_;
    eng::Weak<eng::Sprite2D> shovel_;
    eng::Weak<eng::Node> iceNode_;
    std::array<eng::Weak<eng::Node2D>, kMaxPlayers> markers_;
    std::array<std::shared_ptr<eng::Tween>, kMaxPlayers> markerTweens_;
    std::unique_ptr<BattleCharacter> created_;
};

}  // namespace game
