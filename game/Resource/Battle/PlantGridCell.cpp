/*
 * Tracks the occupants of one grid cell in four weak slots: a main character, a carrier, a
 * surrounding character and a tombstone. The getters read through a helper that clears a slot once
 * its occupant is freed, and the questions about planting, covering, eating and moving are
 * answered from those getters. MoveCharacter hands the slots to another cell, whose
 * CharacterReplace then slides the occupants into place.
 */
#include "game/Resource/Battle/PlantGridCell.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "game/Core/BattleManager.h"
#include "game/Resource/Packet/PacketConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleTombstone.h"

namespace game {

// The occupant slots are left out on purpose: they are never designer data.
ENG_REGISTER(game::PlantGridCell, "PlantGridCell") {
    ENG_PROP(characterCarryDefaultPacket);
    ENG_PROP(characterCarryType);
    ENG_PROP(z);
    ENG_PROP(canMove);
    ENG_PROP(moveId);
    ENG_METHOD(CheckEmpty);
    ENG_METHOD(CanMove);
    ENG_METHOD(GetCharacter);
    ENG_METHOD(GetCharacterCarry);
    ENG_METHOD(GetCharacterSurround);
    ENG_METHOD(GetTombstone);
    ENG_METHOD(CanCover);
    ENG_METHOD(GetCoverCharacter);
    ENG_METHOD(GetEatFirst);
    ENG_METHOD(GetCharacterLadder);
    ENG_METHOD(CanPacketPlant);
    ENG_METHOD(MoveCharacter, PlantGridCell::kDefaultMoveTimer);
    ENG_METHOD(CharacterReplace, PlantGridCell::kDefaultMoveTimer);
}

namespace {

// Reads a slot, forgetting an occupant that has been freed.
template <typename T>
T* Read(eng::Weak<T>& slot) {
    T* occupant = slot.Get();
    if (!occupant) slot.Reset();
    return occupant;
}

void SlideTo(BattleCharacter* occupant, eng::Vec2 target, double moveTimer) {
    // Empty slots arrive here as null, so callers need not filter them.
    if (!occupant) return;
    // Owned by the occupant: it ends when the occupant is freed.
    occupant->CreateTween()
        ->TweenProperty(occupant, "position", eng::Value(target), moveTimer)
        .SetTrans(eng::Trans::Quart)
        .SetEase(eng::Ease::Out);
}

}  // namespace

// Only registered properties are carried over, so the copy starts without occupants.
std::shared_ptr<PlantGridCell> PlantGridCell::Copy() const {
    auto copy = std::make_shared<PlantGridCell>();
    for (const eng::PropertyInfo* p : GetClassInfo().AllProperties()) p->set(*copy, p->get(*this));
    return copy;
}

BattleCharacter* PlantGridCell::GetCharacter() {
    return Read(character);
}

BattleCharacter* PlantGridCell::GetCharacterCarry() {
    return Read(characterCarry);
}

BattleCharacter* PlantGridCell::GetCharacterSurround() {
    return Read(characterSurround);
}

BattleTombstone* PlantGridCell::GetTombstone() {
    return Read(tombstone);
}

bool PlantGridCell::CheckEmpty() {
    // Every slot is read, so each freed occupant is cleared.
    bool empty = !GetCharacter();
    // The getter stands left of && so that it runs even when empty is already false; swapped, a
    // freed occupant could stay in its slot.
    empty = !GetCharacterCarry() && empty;
    empty = !GetCharacterSurround() && empty;
    return !GetTombstone() && empty;
}

// A tombstone pins the whole cell. Otherwise one movable occupant is enough, and an empty cell
// gives false.
bool PlantGridCell::CanMove() {
    if (GetTombstone()) return false;
    for (BattleCharacter* occupant : {GetCharacter(), GetCharacterCarry(), GetCharacterSurround()})
        if (occupant && occupant->instance && occupant->instance->canMove) return true;
    return false;
}

BattleCharacter* PlantGridCell::GetCoverCharacter() {
    for (BattleCharacter* occupant : {GetCharacter(), GetCharacterCarry(), GetCharacterSurround()})
        if (occupant && occupant->cover) return occupant;
    return nullptr;
}

bool PlantGridCell::CanCover() {
    return GetCoverCharacter() != nullptr;
}

// One invincible occupant protects the whole cell, so all three slots are checked for it before a
// target is picked. With an invincible carrier under an ordinary main character the answer is
// null, not the main character.
BattleCharacter* PlantGridCell::GetEatFirst() {
    BattleCharacter* order[] = {GetCharacterSurround(), GetCharacter(), GetCharacterCarry()};
    for (BattleCharacter* occupant : order)
        if (occupant && occupant->processMode == BattleCharacter::PROCESS::INVINCIBLE) return nullptr;
    for (BattleCharacter* occupant : order)
        if (occupant) return occupant;
    return nullptr;
}

bool PlantGridCell::GetCharacterLadder() {
    // Asked by every zombie on the grid each frame: the kind tells plants apart without a cast.
    for (BattleCharacter* occupant : {GetCharacterSurround(), GetCharacter(), GetCharacterCarry()}) {
        // The static cast below is valid only after this kind check.
        if (!occupant || occupant->GetKind() != BattleCharacter::Kind::PLANT) continue;
        auto* plant = static_cast<BattlePlant*>(occupant);
        if (plant->bodyType == BattlePlant::BODYTYPE::BULWICK && plant->ladder) return true;
    }
    return false;
}

// The order of the tests sets their priority: a packet that may go anywhere, or an occupant that
// can be covered, wins even over a tombstone, which blocks everything else.
bool PlantGridCell::CanPacketPlant(const std::shared_ptr<PacketConfig>& packet) {
    if (!packet) return false;
    if (packet->allPlacePlant) return true;
    if (CanCover()) return true;
    if (GetTombstone()) return false;
    BattleCharacter* carrier = GetCharacterCarry();
    // A packet that is itself a carrier needs the carrier slot free and, where the cell asks for a
    // carrier type, the same type.
    if (packet->carryType != CARRY::NOONE) {
        if (carrier) return false;
        return characterCarryType == CARRY::NOONE || packet->carryType == characterCarryType;
    }
    // Ground that needs a carrier takes a plant only on one, or with a carrier planted under it.
    if (characterCarryType != CARRY::NOONE && !carrier) return packet->carrayPlant;
    // Only the slot the packet would take has to be free, so a surrounding plant can join a cell
    // whose main slot is taken.
    return packet->surroundPlant ? !GetCharacterSurround() : !GetCharacter();
}

// The target's slots are overwritten, even by empty ones, so whatever it held before is no longer
// tracked there.
void PlantGridCell::MoveCharacter(PlantGridCell* cell, eng::Vec2 gridPos, double moveTimer) {
    if (!cell) return;
    cell->character = character;
    cell->characterCarry = characterCarry;
    cell->characterSurround = characterSurround;
    cell->tombstone = tombstone;
    cell->CharacterReplace(gridPos, moveTimer);
    for (BattleCharacter* occupant :
         {cell->GetCharacter(), cell->GetCharacterCarry(), cell->GetCharacterSurround(),
          static_cast<BattleCharacter*>(cell->GetTombstone())})
        if (occupant) occupant->SetGridPos(gridPos);
    // When the target is this very cell, the resets below would drop the occupants just stored.
    if (cell == this) return;
    character.Reset();
    characterCarry.Reset();
    characterSurround.Reset();
    tombstone.Reset();
}

void PlantGridCell::CharacterReplace(eng::Vec2 gridPos, double moveTimer) {
    BattleCharacter* occupants[] = {GetCharacter(), GetCharacterCarry(), GetCharacterSurround(),
                                    GetTombstone()};
    BattleManager* battle = nullptr;
    for (BattleCharacter* occupant : occupants)
        if (occupant && !battle) battle = BattleManager::Find(occupant->GetTree());
    // Also the way out for an empty cell, since the battle is looked up through an occupant's
    // tree.
    if (!battle) return;
    eng::Vec2 foot = battle->GetCellPos(gridPos);
    SlideTo(occupants[0], foot, moveTimer);
    // The carrier and the surrounding character get y values one either side of the foot: for a
    // foot at y 200 they end at 199 and 201.
    SlideTo(occupants[1], foot + eng::Vec2{0.0, -1.0}, moveTimer);
    SlideTo(occupants[2], foot + eng::Vec2{0.0, 1.0}, moveTimer);
    SlideTo(occupants[3], foot, moveTimer);
}

}  // namespace game
