/*
 * Runs the lawn grid of a battle: it turns the pointer into a cell and plants, covers, digs up,
 * moves or recycles what stands there. Process finds the cell, PointerOnCell acts on it according
 * to which cursor sprite is showing, and MoverSteer then moves the plants the players steer.
 * Planting goes from PacketUse through Plant to Announce, where a slot of characterCreate must
 * take the new character before the emission returns. Two grids of equal size are kept: one holds
 * the live cells, the other unoccupied templates that answer for empty ones. Init must build both
 * before cells can be used, and BackgroundSet can later swap the ground under the occupants.
 */
#include "game/Prefab/GUI/BattleControl/PlantControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite2D.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/Global.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/IceCap/IceCap.h"
#include "game/Resource/Battle/BattleGroundGridConfig.h"
#include "game/Resource/Battle/LevelLimitConfig.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleTombstone.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(game::PlantControl, "PlantControl") {
    ENG_PROP(beginPos);
    ENG_PROP(gridNum);
    ENG_PROP(gridSize);
    ENG_PROP(choosePacket);
    ENG_PROP(shovelConfig);
    ENG_PROP(tombstoneNode);
    // movePos goes through accessors because it has a fixed slot per player; a list from outside
    // is copied in element by element and cannot change the number of slots.
    c.Prop("movePos", &PlantControl::GetMovePos, &PlantControl::SetMovePos);
    ENG_PROP(moveChangeId);
    ENG_PROP(touch);
    ENG_METHOD(Init);
    ENG_METHOD(BackgroundSet);
    ENG_METHOD(PacketChoose);
    ENG_METHOD(PacketRelease);
    ENG_METHOD(ShovelPick);
    ENG_METHOD(ShovelRelease);
    ENG_METHOD(PacketUse);
    ENG_METHOD(Plant);
    ENG_METHOD(GetCoverCharacter);
    ENG_METHOD(PlantRecycle);
    ENG_METHOD(CreateTombstone);
    ENG_METHOD(IceCapSet);
    ENG_METHOD(IceCapAlive);
    ENG_SIGNAL(characterCreate);
}

namespace {

std::string Name(const PacketConfig& packet) {
    return packet.GetPath().empty() ? std::string("PlantControl: a packet") : packet.GetPath();
}

int Clamped(double v, int low, int high) {
    if (!std::isfinite(v)) return low;
    return std::clamp(static_cast<int>(v), low, high);
}

}  // namespace

// Looks up only the parts that are still unset, so it can be called again at little cost. The
// public entry points call it too, as they may run before OnReady has.
void PlantControl::FindParts() {
    if (!packetSprite_) packetSprite_ = GetNodeAs<eng::Sprite2D>("PacketSprite");
    if (!packetShow_) packetShow_ = GetNodeAs<eng::Sprite2D>("PacketShow");
    if (!packetCarryShow_) packetCarryShow_ = GetNodeAs<eng::Sprite2D>("PacketCarryShow");
    if (!shovel_) shovel_ = GetNodeAs<eng::Sprite2D>("Shovel");
    if (!iceNode_) iceNode_ = GetNodeOrNull("IceNode");
    // The order is the player id: markers_[0] belongs to the first player, as do movePos[0] and
    // moveCell[0].
    static constexpr const char* kMarkers[kMaxPlayers] = {"PlayerMower1", "PlayerMower2", "PlayerMower3"};
    for (int id = 0; id < kMaxPlayers; ++id)
        if (!markers_[id]) markers_[id] = GetNodeAs<eng::Node2D>(kMarkers[id]);
}

// Only Android steers by touch; any other system name, an empty one included, gives the keyboard.
PlantControl::MovePlatform PlantControl::PlatformOf(const std::string& osName) {
    return osName == "Android" ? MovePlatform::TOUCH : MovePlatform::KEYBOARD;
}

int PlantControl::PlayerNum() const {
    // 0 would leave no player for the turn rule, more than three would index past the movers.
    const Global* global = Global::Find(GetTree());
    return std::clamp(global ? global->playerNum : 1, 1, kMaxPlayers);
}

// A shorter list leaves the remaining players where they are, and entries beyond the last slot are
// ignored.
void PlantControl::SetMovePos(std::vector<eng::Vec2> pos) {
    for (size_t id = 0; id < pos.size() && id < movePos.size(); ++id) movePos[id] = pos[id];
}

void PlantControl::OnReady() {
    eng::Node2D::OnReady();
    FindParts();
}

// For the slot of characterCreate: moves the parked character out and leaves created_ null, which
// is how Announce knows that somebody took it. Outside an emission there is nothing to take and
// the result is null.
std::unique_ptr<BattleCharacter> PlantControl::TakeCreated() {
    return std::move(created_);
}

// Bounded by the storage, not by gridNum, so a cell beyond the current background's columns is
// still returned; use InGrid to test for the playing field. The pointer is borrowed from the grid
// and lasts only until BackgroundSet replaces the cell. Before Init the result is null.
PlantGridCell* PlantControl::GetCell(int column, int row) const {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return nullptr;
    return grid[static_cast<size_t>(column)][static_cast<size_t>(row)].get();
}

bool PlantControl::InGrid(eng::Vec2 gridPos) const {
    return std::isfinite(gridPos.x) && std::isfinite(gridPos.y) && gridPos.x >= 0 && gridPos.y >= 0 &&
           gridPos.x < gridNum.x && gridPos.y < gridNum.y && gridPos.x < kSize && gridPos.y < kSize;
}

// Horizontally the middle of the cell, vertically GridOffsetY below its top edge. With cells 80
// wide, x = 2.7 floors to column 2 and lies 2 * 80 + 40 = 200 right of beginPos.x. The height z of
// the cell is not included; callers that need it subtract it.
eng::Vec2 PlantControl::FootPoint(eng::Vec2 gridPos) const {
    return {beginPos.x + std::floor(gridPos.x) * gridSize.x + gridSize.x / 2.0,
            beginPos.y + std::floor(gridPos.y) * gridSize.y + GridOffsetY};
}

// The preview picture's place: the foot point raised by z and a further 30, then shifted by the
// packet's own texture offset.
eng::Vec2 PlantControl::GhostPoint(int column, int row, double z, const PacketConfig& packet) const {
    return beginPos - eng::Vec2{0.0, z} + packet.characterTextureOffset +
           eng::Vec2{column * gridSize.x + gridSize.x / 2.0, row * gridSize.y + GridOffsetY - 30.0};
}

// Builds everything from nothing, so it can run again: earlier ice caps are freed and all cells
// replaced. The blank cells must exist before BackgroundSet, which fills in only those its ground
// entries name and does nothing at all for a null background.
void PlantControl::Init(std::shared_ptr<BackgroundConfig> backgroundConfig) {
    FindParts();
    for (auto& column : grid) column.fill(nullptr);
    for (auto& column : gridRemember) column.fill(nullptr);
    for (auto& cap : iceCapLine)
        if (IceCap* ice = cap.Get()) ice->QueueFree();
    iceCapLine.clear();
    auto iceScene = eng::ResourceLoader::LoadScene(IceCap::kScene);
    eng::Node* iceParent = iceNode_ ? iceNode_.Get() : this;
    for (int row = 0; row < kSize; ++row) {
        auto made = iceScene ? iceScene->InstantiateAs<IceCap>() : nullptr;
        // A row whose scene cannot be made still gets a plain cap, because the index in iceCapLine
        // is the row number and a gap would shift all later rows.
        if (!made) made = std::make_unique<IceCap>();
        made->Hide();
        made->SetProcessMode(eng::ProcessMode::Disabled);
        // The parent node owns the cap; iceCapLine keeps only a weak reference, hence the Get and
        // null test wherever a cap is used.
        iceCapLine.emplace_back(iceParent->AddChild(std::move(made)));
    }
    for (int column = 0; column < kSize; ++column)
        for (int row = 0; row < kSize; ++row) {
            grid[column][row] = std::make_shared<PlantGridCell>();
            gridRemember[column][row] = std::make_shared<PlantGridCell>();
        }
    BackgroundSet(std::move(backgroundConfig));
}

// Also works with plants on the field: occupants are handed to the new cells and zombies slide to
// the new rows. A null background changes nothing. Cells that no ground entry names keep what they
// had.
void PlantControl::BackgroundSet(std::shared_ptr<BackgroundConfig> backgroundConfig) {
    if (!backgroundConfig) return;
    const std::string& record = backgroundConfig->GetPath();
    beginPos = backgroundConfig->beginPos;
    gridSize = backgroundConfig->gridSize;
    // Kept within 1 to kSize so that loops over gridNum stay inside the arrays. The comparison
    // below then reports a record whose value was altered, which includes a fractional one: 9.5
    // becomes 9.
    gridNum = {static_cast<double>(Clamped(backgroundConfig->gridNum.x, 1, kSize)),
               static_cast<double>(Clamped(backgroundConfig->gridNum.y, 1, kSize))};
    if (gridNum != backgroundConfig->gridNum)
        eng::LogLine((record.empty() ? std::string("BackgroundConfig") : record) +
                     ": field 'gridNum': must lie within 1 to 20 columns and rows; it is clamped");
    for (size_t i = 0; i < backgroundConfig->groundSet.size(); ++i) {
        const std::shared_ptr<BattleGroundGridConfig>& entry = backgroundConfig->groundSet[i];
        if (!entry || !entry->cell) continue;
        const std::vector<int>& range = entry->gridRange;
        // The size is tested first, so a range without exactly four numbers is never indexed here.
        // This test only decides on the log line; the cells themselves come from GetCells.
        bool outside = range.size() == 4 && (std::min({range[0], range[1], range[2], range[3]}) < 0 ||
                                             std::max({range[0], range[1], range[2], range[3]}) >= kSize);
        if (outside)
            eng::LogLine((record.empty() ? std::string("BackgroundConfig") : record) + ": field 'groundSet[" +
                         std::to_string(i) + "].gridRange': reaches outside 0 to 19; it is clamped");
        // Positions are used as indices without a further check, so GetCells has to stay within 0
        // to kSize - 1. Where two entries name the same cell, the later one wins.
        for (eng::Vec2 at : entry->GetCells()) {
            auto column = static_cast<size_t>(at.x);
            auto row = static_cast<size_t>(at.y);
            // Two separate copies: the template must stay without occupants while the live cell
            // gains them, and neither may alter the background's own record.
            gridRemember[column][row] = entry->cell->Copy();
            std::shared_ptr<PlantGridCell> fresh = entry->cell->Copy();
            // Occupants move before the old cell is let go by the next line; afterwards there
            // would be no cell left to move them from.
            if (grid[column][row]) grid[column][row]->MoveCharacter(fresh.get(), at);
            grid[column][row] = fresh;
        }
    }
    for (auto& cap : iceCapLine) {
        IceCap* ice = cap.Get();
        if (!ice) continue;
        // Ice does not survive a change of ground. All rows are reset, even those beyond the new
        // gridNum, so none can go on blocking cells; only the rows in use are then placed.
        ice->length = 0.0;
        ice->Hide();
        ice->SetProcessMode(eng::ProcessMode::Disabled);
    }
    for (int row = 0; row < static_cast<int>(gridNum.y) && row < static_cast<int>(iceCapLine.size()); ++row)
        if (IceCap* ice = iceCapLine[static_cast<size_t>(row)].Get())
            ice->SetGlobalPosition({kIceCapX, beginPos.y + row * gridSize.y + GridOffsetY});
    // Zombies keep to their lanes on the new grid.
    BattleManager* battle = BattleManager::Find(GetTree());
    if (!battle) return;
    for (BattleCharacter* character : battle->GetCharcater(true)) {
        if (character->GetKind() != BattleCharacter::Kind::ZOMBIE) continue;
        // Each zombie's row number stays as it is and only its height on screen is worked out
        // afresh, 2 below the foot line of the row. The tween takes half a second from the current
        // y and leaves x alone, so walking goes on meanwhile.
        double y = beginPos.y + character->gridPos.y * gridSize.y + GridOffsetY + 2.0;
        eng::Weak<BattleCharacter> zombie(character);
        // Owned by this control; the zombie may be gone before it ends.
        CreateTween()->TweenMethod(
            [zombie](const eng::Value& v) {
                if (BattleCharacter* still = zombie.Get()) still->position.y = v.AsReal();
            },
            eng::Value(character->position.y), eng::Value(y), 0.5);
    }
}

// Ice runs from the cap's position to the left, so a cell counts as iced once the left end touches
// its right edge. With beginPos.x 0 and cells 80 wide, column 8 ends at 720: a cap at x = 1000
// with length 300 ends at 700 and covers it, with length 250 it ends at 750 and does not. A hidden
// cap blocks nothing, whatever its length.
bool PlantControl::IceReaches(int w, int h) const {
    if (h < 0 || h >= static_cast<int>(iceCapLine.size())) return false;
    IceCap* ice = iceCapLine[static_cast<size_t>(h)].Get();
    const double right = beginPos.x + (w + 1) * gridSize.x;
    return ice && ice->IsVisible() && ice->GetGlobalPosition().x - ice->length <= right;
}

// The cell under a point, or (-1, -1) when there is none or it is iced, so an iced cell can be
// neither planted, dug nor selected. Callers test x >= 0.
eng::Vec2 PlantControl::CellAt(eng::Vec2 point) {
    eng::Vec2 hit{-1.0, -1.0};
    const int columns = std::min(static_cast<int>(gridNum.x), kSize);
    const int rows = std::min(static_cast<int>(gridNum.y), kSize);
    for (int w = 0; w < columns; ++w) {
        for (int h = 0; h < rows; ++h) {
            PlantGridCell* cell = GetCell(w, h);
            double z = cell ? cell->z : 0.0;
            double left = beginPos.x + w * gridSize.x;
            double right = left + gridSize.x;
            // A raised cell is hit where it is drawn, z higher up. With z = 30 its area covers the
            // bottom 30 of a level cell in the row above.
            double top = beginPos.y + h * gridSize.y - z;
            double bottom = top + gridSize.y;
            if (point.x < left || point.x > right || point.y < top || point.y > bottom) continue;
            if (IceReaches(w, h)) continue;
            // The search goes on after a hit, so the last match wins: on a shared border the
            // right-hand column, and where a raised cell overlaps the one above it, the lower row.
            hit = {static_cast<double>(w), static_cast<double>(h)};
        }
    }
    return hit;
}

void PlantControl::Process(double delta) {
    eng::Input& input = eng::Input::Get();
    if (movePlatform == MovePlatform::TOUCH) {
        if (input.IsActionJustPressed("Press")) touch = true;
        if (input.IsActionJustReleased("Press")) touch = false;
    }
    eng::Sprite2D* packetSprite = packetSprite_.Get();
    eng::Sprite2D* shovel = shovel_.Get();
    // Both previews are hidden each frame and shown again by PointerOnCell only if the packet may
    // be planted under the pointer, so none lingers on a cell the pointer has left.
    if (eng::Sprite2D* show = packetShow_.Get()) show->Hide();
    if (eng::Sprite2D* carryShow = packetCarryShow_.Get()) carryShow->Hide();
    // In this node's canvas space, so a camera pan does not shift the grid under the pointer.
    eng::Vec2 pointer = eng::Canvas::ViewToCanvas(this, input.GetPointerPosition());
    if (packetSprite && packetSprite->IsVisible()) packetSprite->SetGlobalPosition(pointer);
    if (shovel && shovel->IsVisible()) shovel->SetGlobalPosition(pointer);
    eng::SceneTree* tree = GetTree();
    const bool paused = tree && tree->IsPaused();
    eng::Vec2 at = CellAt(pointer);
    // Runs during a pause as well: packets and the shovel still work then, while selecting and
    // steering movers do not.
    if (at.x >= 0) PointerOnCell(static_cast<int>(at.x), static_cast<int>(at.y), paused);
    if (!paused) MoverSteer(at, delta);
}

// The visible cursor decides the meaning of a press: a packet sprite plants, a shovel digs, and
// with neither the press picks a plant to steer. The packet is tested first, so it wins if both
// are showing.
void PlantControl::PointerOnCell(int w, int h, bool paused) {
    PlantGridCell* live = GetCell(w, h);
    if (!live) return;
    const eng::Vec2 at{static_cast<double>(w), static_cast<double>(h)};
    // An empty cell answers as its template would: the template is such a fresh cell (it never
    // holds occupants), read in place so the hover costs no copy each frame.
    PlantGridCell* cell = live;
    if (live->CheckEmpty() && gridRemember[w][h]) cell = gridRemember[w][h].get();
    const bool press = eng::Input::Get().IsActionJustPressed("Press");
    eng::Sprite2D* packetSprite = packetSprite_.Get();
    eng::Sprite2D* shovel = shovel_.Get();
    BattlePacket* held = choosePacket.Get();
    if (packetSprite && packetSprite->IsVisible()) {
        if (!held || !held->config) return;
        const std::shared_ptr<PacketConfig>& packet = held->config;
        // Asked of the live cell, as the template has no occupants that could be covered.
        const bool coverable = live->CanCover();
        bool allowed = cell->CanPacketPlant(packet);
        // The plant limit matters only to a packet that is counted and adds a plant. Covering
        // replaces one, so it stays possible at the limit, and an allPlacePlant packet is exempt.
        if (allowed && !coverable && packet->characterRecordNum && !packet->allPlacePlant) {
            BattleManager* battle = BattleManager::Find(GetTree());
            std::shared_ptr<LevelLimitConfig> limit = battle ? battle->GetLimit("PlantNum") : nullptr;
            if (limit && !limit->LimitTest(1)) allowed = false;
        }
        if (!allowed) return;
        if (eng::Sprite2D* show = packetShow_.Get()) {
            show->SetGlobalPosition(GhostPoint(w, h, cell->z, *packet));
            show->Show();
        }
        const std::shared_ptr<PacketConfig>& carrier = cell->characterCarryDefaultPacket;
        eng::Sprite2D* carryShow = packetCarryShow_.Get();
        // The same three conditions under which Plant adds the cell's default carrier, so the
        // preview shows it exactly when it would be made. Change both together.
        if (carryShow && carrier && !cell->GetCharacterCarry() && packet->carrayPlant) {
            carryShow->SetTexturePath(carrier->characterTexture);
            carryShow->flipH = carrier->characterFlip;
            carryShow->SetGlobalPosition(GhostPoint(w, h, cell->z, *carrier));
            carryShow->Show();
        }
        if (press) PacketUse(at, held);
    } else if (shovel && shovel->IsVisible()) {
        if (!press) return;
        BattleCharacter* target = cell->GetEatFirst();
        // A plant whose loss ends the battle cannot be dug up.
        if (target && !target->dieGameOver && shovelConfig) {
            // The local reference keeps the config alive through Execute, even if that leads to
            // ShovelRelease, which clears the member.
            std::shared_ptr<ShovelConfig> use = shovelConfig;
            use->Execute(target);
        }
        // One press puts the shovel away, whether or not anything was dug. Only the cursor goes;
        // shovelConfig stays until ShovelRelease.
        shovel->Hide();
    } else if (press && !paused) {
        MoverSelect(w, h);
    }
}

// Takes a global point. An earlier slide is killed first, or two tweens would pull the same marker
// to different places.
void PlantControl::MarkerSlide(int id, eng::Vec2 to) {
    eng::Node2D* marker = markers_[id].Get();
    if (!marker) return;
    if (markerTweens_[id]) markerTweens_[id]->Kill();
    auto* parent = dynamic_cast<eng::Node2D*>(marker->GetParent());
    // The tweened property is relative to the parent, so the global target is converted first.
    eng::Vec2 local = parent ? parent->ToLocal(to) : to;
    // Owned by the marker: it ends with it.
    markerTweens_[id] = marker->CreateTween();
    markerTweens_[id]
        ->TweenProperty(marker, "position", eng::Value(local), kMoveTimer)
        .SetTrans(eng::Trans::Quart)
        .SetEase(eng::Ease::Out);
}

// Gives the plant on a cell to the player whose turn it is. Empty cells, cells with a tombstone
// and ground or occupants that may not move are refused, and a refused press does not use up the
// turn.
void PlantControl::MoverSelect(int w, int h) {
    PlantGridCell* cell = GetCell(w, h);
    if (!cell || cell->CheckEmpty() || !cell->canMove || cell->GetTombstone() || !cell->CanMove()) return;
    const eng::Vec2 at{static_cast<double>(w), static_cast<double>(h)};
    const int players = PlayerNum();
    // Two players may not steer the same plant.
    for (int id = 0; id < players; ++id)
        if (movePos[id] == at) return;
    // moveChangeId can be set from outside as a property, so it is clamped before it is used as an
    // index.
    const int id = std::clamp(moveChangeId, 0, kMaxPlayers - 1);
    const bool had = movePos[id] != kNoMover;
    movePos[id] = at;
    moveCell[id] = grid[w][h];
    // The turn passes round: with two players it goes 0, 1, 0, so each press reassigns the player
    // who chose longest ago.
    moveChangeId = (id + 1) % players;
    // A player who already had a plant sees the marker slide across; a first choice has no earlier
    // place to slide from, so the marker jumps there. MoverSteer makes it visible.
    if (had) {
        MarkerSlide(id, FootPoint(at));
    } else if (eng::Node2D* marker = markers_[id].Get()) {
        if (markerTweens_[id]) markerTweens_[id]->Kill();
        marker->SetGlobalPosition(FootPoint(at));
    }
}

// The step a player asks for this frame, in cells, or (0, 0) for none. Keyboard steps come from
// key presses, so holding a key does not repeat them; a player without a key list stays still.
eng::Vec2 PlantControl::MoverDirection(int id, const Global* global, eng::Vec2 pointerCell) const {
    eng::Vec2 direction{0.0, 0.0};
    if (movePlatform == MovePlatform::KEYBOARD) {
        static const std::vector<std::string> kNoKeys;
        const std::vector<std::string>& keys =
            global && id < static_cast<int>(global->playerKey.size()) ? global->playerKey[id] : kNoKeys;
        // Up, down, left, right; two keys in one frame give a diagonal.
        static constexpr eng::Vec2 kSteps[4] = {{0.0, -1.0}, {0.0, 1.0}, {-1.0, 0.0}, {1.0, 0.0}};
        const eng::Input& input = eng::Input::Get();
        for (size_t k = 0; k < 4 && k < keys.size(); ++k)
            if (input.IsActionJustPressed(keys[k])) direction = direction + kSteps[k];
    } else if (touch) {
        direction = pointerCell - movePos[id];
        // The pointer has to be on a neighbouring cell, diagonals included. From (3, 2), a pointer
        // on (4, 3) gives (1, 1), while (5, 2) is two columns off and gives no step. Off the grid
        // the pointer cell is (-1, -1), which is either too far away or leads outside, where
        // MoverSteer refuses it.
        if (std::abs(direction.x) > 1.0 || std::abs(direction.y) > 1.0) direction = {0.0, 0.0};
    }
    return direction;
}

// Players are handled in order of id, so a later one sees the cells as the earlier moves of the
// same frame left them.
void PlantControl::MoverSteer(eng::Vec2 pointerCell, double delta) {
    const int players = PlayerNum();
    const Global* global = Global::Find(GetTree());
    // Never past the cell, however long the frame.
    const double follow = std::min(1.0, kMarkerFollow * delta);
    for (int id = 0; id < players; ++id) {
        const eng::Vec2 pos = movePos[id];
        if (pos == kNoMover) continue;
        // Null when a new background has shrunk the grid past the mover. The marker still follows,
        // but without a source cell nothing can be moved.
        PlantGridCell* cell =
            InGrid(pos) ? GetCell(static_cast<int>(pos.x), static_cast<int>(pos.y)) : nullptr;
        if (eng::Node2D* marker = markers_[id].Get()) {
            marker->Show();
            eng::Vec2 target = FootPoint(pos) - eng::Vec2{0.0, cell ? cell->z : 0.0};
            eng::Vec2 now = marker->GetGlobalPosition();
            // Covers a share of the remaining distance each frame, so the marker eases in and also
            // picks up changes in the cell's height.
            marker->SetGlobalPosition(now + (target - now) * follow);
        }
        const eng::Vec2 direction = MoverDirection(id, global, pointerCell);
        if (direction == eng::Vec2{0.0, 0.0}) continue;
        const eng::Vec2 to = pos + direction;
        if (!InGrid(to)) continue;
        const int w = static_cast<int>(to.x);
        const int h = static_cast<int>(to.y);
        // Ice and the bin end this frame's steering: later players wait for the next frame.
        if (IceReaches(w, h)) return;
        PlantGridCell* target = GetCell(w, h);
        if (!target) continue;
        // Steering into the bin recycles the cell the mover stands on, not the target. movePos
        // stays as it is, since the plant never enters the bin's cell.
        if (BattleCharacter* standing = target->GetCharacter();
            standing && standing->characterName == kDustbinName) {
            PlantRecycle(pos);
            return;
        }
        // A plant moves only between cells with the same moveId and only onto an empty one that
        // allows movement, so moving never merges or replaces plants.
        if (!cell || cell->moveId != target->moveId || !target->CheckEmpty() || !target->canMove) continue;
        cell->MoveCharacter(target, to, kMoveTimer);
        // Cell and position are updated together with the move; otherwise the next step would
        // start from the cell just left.
        moveCell[id] = grid[w][h];
        movePos[id] = to;
        MarkerSlide(id, FootPoint(to));
    }
}

// Opening marks only the occupants the packet's check accepts; closing clears every mark without
// asking the check, since an occupant may have changed since it was marked. The surround slot is
// not considered. A packet without a check marks nothing and so has nothing to clear.
void PlantControl::SetCover(const PacketConfig& packet, bool open) {
    if (!packet.packetCoverCheck) return;
    std::shared_ptr<PacketCoverCheckConfig> check = packet.packetCoverCheck;
    for (auto& column : grid)
        for (auto& cell : column) {
            if (!cell) continue;
            for (BattleCharacter* occupant : {cell->GetCharacter(), cell->GetCharacterCarry()}) {
                if (!occupant) continue;
                if (!open)
                    occupant->CoverSet(false);
                else if (check->Check(occupant))
                    occupant->CoverSet(true);
            }
        }
}

// Puts the packet on the cursor and marks the plants it could replace. The visible packetSprite_
// is what makes PointerOnCell treat presses as planting. With a null packet only choosePacket
// changes.
void PlantControl::PacketChoose(BattlePacket* packet) {
    FindParts();
    choosePacket = packet;
    if (!packet || !packet->config) return;
    for (eng::Sprite2D* sprite : {packetSprite_.Get(), packetShow_.Get()}) {
        if (!sprite) continue;
        sprite->SetTexturePath(packet->config->characterTexture);
        sprite->flipH = packet->config->characterFlip;
    }
    if (eng::Sprite2D* sprite = packetSprite_.Get()) sprite->Show();
    SetCover(*packet->config, true);
}

// Undoes PacketChoose. It needs the same packet passed in, because SetCover clears the marks only
// for a packet that has a cover check; with null the marks stay.
void PlantControl::PacketRelease(BattlePacket* packet) {
    FindParts();
    choosePacket.Reset();
    for (eng::Sprite2D* sprite : {packetSprite_.Get(), packetShow_.Get()}) {
        if (!sprite) continue;
        sprite->Hide();
        sprite->SetTexturePath("");
    }
    if (eng::Sprite2D* sprite = packetCarryShow_.Get()) sprite->SetTexturePath("");
    if (packet && packet->config) SetCover(*packet->config, false);
}

void PlantControl::ShovelPick(std::shared_ptr<ShovelConfig> shovel) {
    FindParts();
    shovelConfig = std::move(shovel);
    eng::Sprite2D* cursor = shovel_.Get();
    if (!cursor) return;
    cursor->SetTexturePath(shovelConfig ? shovelConfig->texture : std::string());
    // A missing picture draws as the placeholder box, which is scaled the same way.
    const eng::TexturePtr& texture = cursor->GetTexture();
    double width = texture && texture->Width() > 0 ? texture->Width() : cursor->placeholderSize.x;
    // Scales evenly to a width of kShovelWidth, whatever the picture's size: one twice that wide
    // gets 0.5. A width of zero keeps scale 1 instead of dividing by it.
    double k = width > 0.0 ? kShovelWidth / width : 1.0;
    cursor->scale = {k, k};
    cursor->Show();
}

void PlantControl::ShovelRelease() {
    if (eng::Sprite2D* cursor = shovel_.Get()) cursor->Hide();
    shovelConfig = nullptr;
}

// Plants the held packet, or applies it to the plant it covers. Only a packet marked
// packetCoverOnlyEvent on a cell that can be covered takes the second way; a covering packet
// without that mark goes through Plant, which replaces the old plant.
void PlantControl::PacketUse(eng::Vec2 gridPos, BattlePacket* packet) {
    if (!packet || !packet->config) return;
    // Planting runs signals and packet events, which may free the card. The weak reference detects
    // that, and the shared config stays usable either way.
    eng::Weak<BattlePacket> card(packet);
    std::shared_ptr<PacketConfig> config = packet->config;
    PlantGridCell* cell = GetCell(static_cast<int>(gridPos.x), static_cast<int>(gridPos.y));
    if (!cell) return;
    BattleCharacter* character = !cell->CanCover() || !config->packetCoverOnlyEvent
                                     ? Plant(gridPos, config)
                                     : GetCoverCharacter(gridPos, config);
    // Nothing made, nothing paid.
    if (character)
        if (BattlePacket* still = card.Get()) still->Use(character);
    // The cursor goes even if nothing was planted. The cover marks and choosePacket are left to
    // PacketRelease.
    if (eng::Sprite2D* sprite = packetSprite_.Get()) {
        sprite->Hide();
        sprite->SetTexturePath("");
    }
}

void PlantControl::StartDirt(eng::Vec2 pos) {
    eng::SceneTree* tree = GetTree();
    auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
    auto scene = eng::ResourceLoader::LoadScene(kDirtScene);
    if (!pools || !scene) return;
    eng::Node* node = pools->PoolPop(scene, this);
    // Placed before Init, so the effect starts at its final position. Init is called on every pop,
    // since a pooled node may have been used before.
    if (auto* placed = dynamic_cast<eng::Node2D*>(node)) placed->SetGlobalPosition(pos);
    if (node) node->CallIfPresent("Init");
}

void PlantControl::PlaySound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (auto stream = eng::AudioStream::Load(kPlantSound)) audio->AudioPlay(stream, "Sfx");
}

// Null, with a log line naming the packet, when the scene is unset or its root is not a
// BattleCharacter. The caller owns the result.
std::unique_ptr<BattleCharacter> PlantControl::MakeCharacter(const PacketConfig& packet) {
    std::unique_ptr<BattleCharacter> made =
        packet.characterScene ? packet.characterScene->InstantiateAs<BattleCharacter>() : nullptr;
    if (!made)
        eng::LogLine(Name(packet) + ": field 'characterScene': makes no character; nothing is planted");
    return made;
}

// Hands a new character to the field. It is parked in created_ while the signal goes out, and the
// slot claims it with TakeCreated; one left unclaimed is destroyed here. The result is null in
// that case, and also if the character was freed during the emission, so callers must test it
// before filling a cell slot.
BattleCharacter* PlantControl::Announce(std::unique_ptr<BattleCharacter> character, eng::Vec2 pos) {
    eng::Weak<BattleCharacter> announced(character.get());
    character->position = pos;
    created_ = std::move(character);
    characterCreate.Emit(announced.Get(), pos);
    if (created_) {
        // Nobody took it: there is no field to put it on.
        eng::LogLine("PlantControl: no character layer took '" + created_->GetName() + "'");
        created_.reset();
        return nullptr;
    }
    return announced.Get();
}

// Processing on for a new character's first moments, even while the game is paused. The task runs
// on the character and touches nothing of the plant control. (A member, not a free function:
// clang 14's coverage instrumentation cannot build free coroutines.)
eng::Task PlantControl::BackToInherit(BattleCharacter* character) {
    co_await eng::Wait(kPlantedAlways);
    character->SetProcessMode(eng::ProcessMode::Inherit);
}

void PlantControl::KeepProcessing(BattleCharacter* character) {
    character->SetProcessMode(eng::ProcessMode::Always);
    // The task belongs to the character, so the raw pointer it holds cannot outlive its target.
    character->StartTask(BackToInherit(character));
}

// Makes the packet's character and puts it in the cell, replacing whatever is marked as covered.
// It checks only the packet, the grid bounds and the scene; whether the cell accepts the packet is
// decided beforehand, in PointerOnCell, so other callers must check that themselves. Null means
// that no living plant came of it.
BattleCharacter* PlantControl::Plant(eng::Vec2 gridPos, std::shared_ptr<PacketConfig> packet) {
    if (!packet) return nullptr;
    if (!InGrid(gridPos)) {
        eng::LogLine(Name(*packet) + ": planted at (" + std::to_string(gridPos.x) + ", " +
                     std::to_string(gridPos.y) + "), outside the grid; nothing is planted");
        return nullptr;
    }
    gridPos = {std::floor(gridPos.x), std::floor(gridPos.y)};
    // A shared reference, so the cell outlives the signals and events below even if one of them
    // changes the background.
    std::shared_ptr<PlantGridCell> cell =
        grid[static_cast<size_t>(gridPos.x)][static_cast<size_t>(gridPos.y)];
    // Made before anything is removed, so a packet whose scene fails leaves the old plant and
    // carrier standing.
    std::unique_ptr<BattleCharacter> made = MakeCharacter(*packet);
    if (!made || !cell) return nullptr;
    const double z = cell->z;
    const eng::Vec2 foot = FootPoint(gridPos);
    StartDirt(foot - eng::Vec2{0.0, z});

    // A covered carrier goes first, because the next step adds the default carrier only where none
    // is present.
    if (BattleCharacter* carrier = cell->GetCharacterCarry(); carrier && carrier->cover) carrier->Destroy();

    eng::Weak<BattleCharacter> defaultCarrier;
    std::shared_ptr<PacketConfig> carrierPacket = cell->characterCarryDefaultPacket;
    // Ground that needs a carrier supplies its own for a packet that wants one. It is announced
    // before the plant, and 1 higher than the foot point.
    if (carrierPacket && !cell->GetCharacterCarry() && packet->carrayPlant) {
        if (std::unique_ptr<BattleCharacter> carrier = MakeCharacter(*carrierPacket)) {
            carrier->camp = carrierPacket->characterCamp;
            carrier->zCell = z;
            carrier->gridPos = gridPos;
            if (carrierPacket->characterFlip) carrier->scale.x = -carrier->scale.x;
            if (BattleCharacter* placed = Announce(std::move(carrier), foot + eng::Vec2{0.0, -1.0})) {
                cell->characterCarry = placed;
                defaultCarrier = placed;
                carrierPacket->ExecuteCharacterEvent(placed);
                // The packet's event may have removed the carrier, so the weak reference is asked
                // again before use.
                if (BattleCharacter* still = defaultCarrier.Get()) KeepProcessing(still);
            }
        }
    }

    // Replacing a plant is not its death: it neither loses the battle nor takes its carrier along,
    // and the new plant takes both over.
    bool takeGameOver = false;
    eng::Weak<BattleCharacter> takeCarrierTarget;
    bool takeCarrier = false;
    if (BattleCharacter* old = cell->GetCharacter(); old && old->cover) {
        // The flag is remembered and cleared before Destroy, which would otherwise run with it
        // still set; the new plant receives it further down.
        takeGameOver = old->dieGameOver;
        old->dieGameOver = false;
        if (old->GetKind() == BattleCharacter::Kind::PLANT) {
            auto* plant = static_cast<BattlePlant*>(old);
            takeCarrier = plant->dieDestroyCarray;
            takeCarrierTarget = plant->dieDestroyCarrayTarget;
            plant->dieDestroyCarray = false;
        }
        old->Destroy();
    }

    // Joining the packet's group is what lets plants of this packet be counted by group name.
    if (packet->limitPacketGroupNumUse && !packet->packetGroupName.empty())
        made->AddToGroup(packet->packetGroupName);
    made->sunRecycle = packet->itemNum;
    made->camp = packet->characterCamp;
    made->zCell = z;
    made->gridPos = gridPos;
    if (packet->characterFlip) made->scale.x = -made->scale.x;

    eng::Vec2 pos = foot;
    eng::Weak<BattleCharacter>* slot = nullptr;
    // The first match decides the slot: carrier, then allPlacePlant, then surround, then the main
    // plant. An allPlacePlant character takes no slot, so the cell does not know of it. Carriers
    // stand 1 above the foot point and surrounding plants 1 below, with the main plant between
    // them.
    if (packet->carryType != PacketConfig::CARRY::NOONE) {
        slot = &cell->characterCarry;
        pos = foot + eng::Vec2{0.0, -1.0};
    } else if (packet->allPlacePlant) {
        slot = nullptr;
    } else if (packet->surroundPlant) {
        slot = &cell->characterSurround;
        pos = foot + eng::Vec2{0.0, 1.0};
    } else {
        slot = &cell->character;
    }
    BattleCharacter* character = Announce(std::move(made), pos);
    if (!character) return nullptr;
    eng::Weak<BattleCharacter> planted(character);
    // Filled only once the character has been taken by a slot, and before the packet's event,
    // which can therefore find it in the cell.
    if (slot) *slot = character;
    if (takeGameOver) character->dieGameOver = true;
    if (takeCarrier && character->GetKind() == BattleCharacter::Kind::PLANT) {
        auto* plant = static_cast<BattlePlant*>(character);
        plant->dieDestroyCarray = true;
        plant->dieDestroyCarrayTarget = takeCarrierTarget;
    }
    packet->ExecuteCharacterEvent(character);
    // The event may free the new plant, so the pointer is renewed from the weak reference before
    // it is used again.
    character = planted.Get();
    if (!character) return nullptr;
    // A carrier made in this call takes precedence over a target inherited from the replaced
    // plant.
    if (defaultCarrier && character->GetKind() == BattleCharacter::Kind::PLANT) {
        auto* plant = static_cast<BattlePlant*>(character);
        if (plant->dieDestroyCarray) plant->dieDestroyCarrayTarget = defaultCarrier;
    }
    KeepProcessing(character);
    PlaySound();
    return character;
}

// Applies a packet to the plant already there instead of making a new one. The returned character
// is the covered one, or null if there was none or the event freed it.
BattleCharacter* PlantControl::GetCoverCharacter(eng::Vec2 gridPos, std::shared_ptr<PacketConfig> packet) {
    if (!packet || !InGrid(gridPos)) return nullptr;
    PlantGridCell* cell = GetCell(static_cast<int>(gridPos.x), static_cast<int>(gridPos.y));
    if (!cell) return nullptr;
    StartDirt(FootPoint(gridPos) - eng::Vec2{0.0, cell->z});
    BattleCharacter* covered = cell->GetCoverCharacter();
    eng::Weak<BattleCharacter> keep(covered);
    packet->ExecuteCoverEvent(covered);
    PlaySound();
    return keep.Get();
}

// Recycles the cell's occupants one at a time, in the order GetEatFirst gives them, with a pause
// of kRecycleGap between. The cell is looked up again on each pass because the background may have
// replaced it during the wait. The loop ends when no occupant is left, so it relies on Recycle
// removing the character from the cell.
eng::Task PlantControl::RecycleTask(eng::Vec2 gridPos) {
    while (true) {
        PlantGridCell* cell = GetCell(static_cast<int>(gridPos.x), static_cast<int>(gridPos.y));
        BattleCharacter* character = cell ? cell->GetEatFirst() : nullptr;
        if (!character) co_return;
        eng::LogLine("PlantControl: recycling " + character->GetName() + " at (" +
                     std::to_string(static_cast<int>(gridPos.x)) + ", " +
                     std::to_string(static_cast<int>(gridPos.y)) + ")");
        character->Recycle(1.0);
        co_await eng::Wait(kRecycleGap, false);
    }
}

// Floors the position here, so the task works on whole cell numbers throughout.
void PlantControl::PlantRecycle(eng::Vec2 gridPos) {
    if (!InGrid(gridPos)) return;
    StartTask(RecycleTask({std::floor(gridPos.x), std::floor(gridPos.y)}));
}

// Does nothing outside the grid, on an occupied cell or before tombstoneNode is set.
void PlantControl::CreateTombstone(eng::Vec2 gridPos) {
    if (!InGrid(gridPos)) return;
    gridPos = {std::floor(gridPos.x), std::floor(gridPos.y)};
    PlantGridCell* cell = GetCell(static_cast<int>(gridPos.x), static_cast<int>(gridPos.y));
    eng::Node* parent = tombstoneNode.Get();
    if (!cell || !cell->CheckEmpty() || !parent) return;
    auto scene = eng::ResourceLoader::LoadScene(kTombstoneScene);
    std::unique_ptr<BattleTombstone> made = scene ? scene->InstantiateAs<BattleTombstone>() : nullptr;
    if (!made) return;
    // Set before AddChild, so the tombstone already knows its cell when it enters the tree. The
    // global position follows afterwards, since it depends on the parent.
    made->gridPos = gridPos;
    BattleTombstone* tombstone = parent->AddChild(std::move(made));
    tombstone->SetGlobalPosition(FootPoint(gridPos));
    tombstone->SetGridPos(gridPos);
    // The parent node owns the tombstone; the cell only refers to it, and MoverSelect refuses the
    // cell while it is there.
    cell->tombstone = tombstone;
}

// Changes only the length. The cap stays hidden, and IceReaches ignores it, until IceCapAlive
// shows it. A row without a cap is ignored.
void PlantControl::IceCapSet(int row, eng::Vec2 pos) {
    if (row < 0 || row >= static_cast<int>(iceCapLine.size())) return;
    IceCap* ice = iceCapLine[static_cast<size_t>(row)].Get();
    if (ice && kIceLimit - pos.x > ice->length) ice->length = kIceCapX - pos.x;
}

// Showing the cap makes its ice count in IceReaches, and Inherit lets it process again after Init
// or BackgroundSet switched it off.
void PlantControl::IceCapAlive(int row) {
    if (row < 0 || row >= static_cast<int>(iceCapLine.size())) return;
    if (IceCap* ice = iceCapLine[static_cast<size_t>(row)].Get()) {
        ice->Show();
        ice->SetProcessMode(eng::ProcessMode::Inherit);
    }
}

}  // namespace game
