#pragma once
#include <memory>

#include "engine/core/EnumInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/resource/Resource.h"

namespace game {

class BattleCharacter;
class BattleTombstone;
class PacketConfig;

/// One cell of the lawn: its terrain (designer data, also the background's template for a
/// rectangle of cells) and the four occupants it holds during a battle.
///
/// Occupants are weak: a freed one reads as absent, and every reader clears its slot. A destroyed
/// occupant is freed at the end of its frame, so it is still seen until then.
class PlantGridCell : public eng::Resource {
    ENG_CLASS(PlantGridCell, eng::Resource)
public:
    /// The carrier a ground needs, or that a packet plants.
    enum class CARRY { NOONE = 0, POT = 1, LILYPAD = 2 };
    ENG_MEMBER_ENUM(CARRY, NOONE, POT, LILYPAD)

    static constexpr double kDefaultMoveTimer = 0.2;

    // Terrain.
    /// Planted under a carrier-needing packet (carrayPlant) when the cell has no carrier.
    std::shared_ptr<PacketConfig> characterCarryDefaultPacket;
    /// The carrier an ordinary plant needs here.
    CARRY characterCarryType = CARRY::NOONE;
    /// Height of the ground: the cell and its characters are drawn this much higher.
    double z = 0.0;
    /// Movers may take plants from and bring plants onto this cell.
    bool canMove = false;
    /// Movers carry only between cells of equal moveId.
    int moveId = 0;

    // Occupants, live only (not fields of the record).
    eng::Weak<BattleCharacter> character;
    /// The pot or lily pad under the plant, or standing alone.
    eng::Weak<BattleCharacter> characterCarry;
    /// Surrounds the plant and is eaten before it.
    eng::Weak<BattleCharacter> characterSurround;
    eng::Weak<BattleTombstone> tombstone;

    /// A new cell with this terrain and no occupants.
    std::shared_ptr<PlantGridCell> Copy() const;

    bool CheckEmpty();
    /// No tombstone, and some occupant's hit-point instance allows moving.
    bool CanMove();
    BattleCharacter* GetCharacter();
    BattleCharacter* GetCharacterCarry();
    BattleCharacter* GetCharacterSurround();
    BattleTombstone* GetTombstone();
    /// Some occupant is marked coverable by the held packet.
    bool CanCover();
    /// The first coverable of character, carrier, surround.
    BattleCharacter* GetCoverCharacter();
    /// What zombies eat and the shovel removes: surround, character, carrier; none while any of
    /// them is invincible. Never the tombstone.
    BattleCharacter* GetEatFirst();
    /// Surround, character or carrier is a laddered nut body.
    bool GetCharacterLadder();
    /// Whether the packet may be planted here.
    bool CanPacketPlant(const std::shared_ptr<PacketConfig>& packet);
    /// Hands every occupant (empty slots too) to `cell`, at grid position gridPos; this cell ends
    /// empty.
    void MoveCharacter(PlantGridCell* cell, eng::Vec2 gridPos, double moveTimer = kDefaultMoveTimer);
    /// Slides the occupants to the foot point of gridPos: the carrier 1 px above it, the surround
    /// 1 px below, so that the carrier is drawn first and the surround last.
    void CharacterReplace(eng::Vec2 gridPos, double moveTimer = kDefaultMoveTimer);
};

}  // namespace game
