/*
 * Bounds-checks grid positions before passing them to the virtual GetCell, so implementations are
 * not asked here for an index outside the array, then checks the returned cell for null before
 * use.
 */
#include "game/Core/BattleManagerControl.h"

#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Script/Character/BattleTombstone.h"

namespace game {

namespace {
bool InArray(int column, int row) {
    // Indices 0 and 19 pass, -1 and 20 fail; -1 does not wrap to the last column or row here.
    return column >= 0 && column < BattleManagerControl::kCellArraySize && row >= 0 &&
           row < BattleManagerControl::kCellArraySize;
}
}  // namespace

double BattleManagerControl::GetCellZ(int column, int row) {
    PlantGridCell* cell = InArray(column, row) ? GetCell(column, row) : nullptr;
    return cell ? cell->z : 0.0;
}

bool BattleManagerControl::GetCellCharacterLadder(int column, int row) {
    PlantGridCell* cell = InArray(column, row) ? GetCell(column, row) : nullptr;
    return cell && cell->GetCharacterLadder();
}

BattleCharacter* BattleManagerControl::GetCellEatFirst(int column, int row) {
    PlantGridCell* cell = InArray(column, row) ? GetCell(column, row) : nullptr;
    return cell ? cell->GetEatFirst() : nullptr;
}

void BattleManagerControl::SetCellTombstone(int column, int row, BattleTombstone* tombstone) {
    // Without a cell the write is dropped and the caller gets no sign of it.
    if (PlantGridCell* cell = InArray(column, row) ? GetCell(column, row) : nullptr)
        cell->tombstone = tombstone;
}

}  // namespace game
