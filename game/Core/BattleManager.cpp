/*
 * Answers questions about the running battle and holds the modifiers that apply to all of it.
 * Calls about the grid or the sun bank go to the registered battle control; without one they fall
 * back to default geometry, zero, null or a not-found result. BattleInit loads the chosen shovel
 * and puts the modifiers back to neutral. The remaining methods convert between world positions
 * and cells, take suns from the object pool, keep the list of limits, and clear, pause or resume
 * characters.
 */
#include "game/Core/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Resource/Battle/PlantGridCell.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

ENG_REGISTER(BattleManager, "BattleManager") {
    ENG_PROP(currentBattleControl);
    ENG_PROP(currentBattleConfig);
    ENG_PROP(currentShovel);
    ENG_PROP(battleStart);
    ENG_PROP(battleEnd);
    ENG_PROP(battleDifficult);
    ENG_PROP(limit);
    ENG_PROP(debuff);
    ENG_PROP(addSpawn);
    ENG_PROP(seedBankAddPacket);
    ENG_PROP(sunAutomaticCollect);
    ENG_PROP(pointScale);
    ENG_PROP(laughLastFightMode);
    ENG_PROP(laughLastFightModeExp);
    ENG_PROP(laughLastFightModeSun);
    ENG_PROP(plantHpScale);
    ENG_PROP(plantHpAdd);
    ENG_PROP(plantAnimeScale);
    ENG_PROP(zombieDropSun);
    ENG_PROP(zombieDropExp);
    ENG_PROP(zombieHpAdd);
    ENG_PROP(zombieHpScale);
    ENG_PROP(zombieDieCreateTombstone);
    ENG_PROP(zombieAnimeScale);
    ENG_PROP(zombieBodyScale);
    ENG_PROP(bungiPutZombie);
    ENG_PROP(bungiPutZombieRange);
    ENG_PROP(tombstoneRoundCreate);
    ENG_PROP(tombstoneRoundCreateRange);
    ENG_PROP(tombstoneRoundCreateNum);
    ENG_METHOD(BattleInit);
    ENG_METHOD(GetPlantControl);
    ENG_METHOD(GetSunControl);
    ENG_METHOD(GetSeedBank);
    ENG_METHOD(GetLevelControl);
    ENG_METHOD(GetSun);
    ENG_METHOD(GetExp);
    ENG_METHOD(UseSun);
    ENG_METHOD(AddSun);
    ENG_METHOD(GetBattleBeginPos);
    ENG_METHOD(GetBattleGridSize);
    ENG_METHOD(GetBattleGridNum);
    ENG_METHOD(GetGridCell);
    ENG_METHOD(GetGridX, eng::Value(false));
    ENG_METHOD(GetGridPos);
    ENG_METHOD(GetCellPos, eng::Value(false));
    ENG_METHOD(GetLineHeight);
    ENG_METHOD(GetRowPos);
    ENG_METHOD(CreateSun, eng::Value(0.0));
    ENG_METHOD(ChangeLimit, eng::Value(0));
    ENG_METHOD(GetLimit, eng::Value(0));
    ENG_METHOD(HasLimit);
    ENG_METHOD(ClearPlant);
    ENG_METHOD(ClearZombie);
    ENG_METHOD(ClearCharacter);
    ENG_METHOD(PauseCharacter);
    ENG_METHOD(ResumeCharacter);
}

namespace {
constexpr const char* kDefaultShovel = "ShovelDefault";
// The background record's default grid, used while no battle control is registered.
const eng::Vec2 kDefaultBeginPos{256.0, 80.0};
const eng::Vec2 kDefaultGridSize{80.0, 95.0};
const eng::Vec2 kDefaultGridNum{9.0, 5.0};
constexpr int kLastCell = BattleManagerControl::kCellArraySize - 1;

// The cell array index of a grid coordinate: its floor, with -1 standing for the last column or
// row (the off-field one); -2 when it lies outside the array, tested before any integer cast.
int CellArrayIndex(double v) {
    double i = std::floor(v);
    // For example, 2.7 gives 2, while -0.3 floors to -1 and so gives kLastCell.
    if (i == -1.0) return kLastCell;
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected as
    // well.
    if (!(i >= 0.0 && i <= kLastCell)) return -2;
    return static_cast<int>(i);
}

// Sun in the bank is whole: the fraction is dropped, and a sum beyond what the bank can hold
// stops at its bounds instead of wrapping round.
int WholeSun(double v) {
    // Tested first because clamp would let NaN through, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // 24.9 gives 24 and -3.7 gives -3; 3e9 stops at 2147483647. Both bounds are exact as doubles,
    // so the cast stays in range.
    return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}
}  // namespace

BattleManager::BattleManager() : eng::Node("BattleManager") {
    // Maps shovel names to resource paths; CurrentShovelName and BattleInit look names up in it.
    shovelDictionary = GameSaveConfig::ReadPathList(GameSaveConfig::kShovelList);
}

BattleManager* BattleManager::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<BattleManager>("BattleManager") : nullptr;
}

void BattleManager::SetBattleControl(eng::Node* control) {
    // A node of another type is logged but still stored. GetBattleControl then returns null for
    // it, and callers get their fallback values.
    if (control && !dynamic_cast<BattleManagerControl*>(control))
        eng::LogLine("BattleManager: node '" + control->GetName() + "' is not a battle control");
    currentBattleControl = control;
}

BattleManagerControl* BattleManager::GetBattleControl() const {
    eng::Node* node = currentBattleControl.Get();
    // The handle is read before the cache, so a freed control gives null even though controlCast_
    // still holds its old address.
    if (!node) return nullptr;
    // An id names one object for the whole run, so its cast stays good while it is registered.
    if (currentBattleControl.Id() != controlCastId_) {
        // A failed cast is cached as null too, so a node of the wrong type is not cast again on
        // every call.
        controlCast_ = dynamic_cast<BattleManagerControl*>(node);
        controlCastId_ = currentBattleControl.Id();
    }
    return controlCast_;
}

std::string BattleManager::CurrentShovelName() const {
    GameSaveManager* save = GameSaveManager::Find(GetTree());
    eng::DictPtr shovel = save ? save->GetSaveShovel() : nullptr;
    if (!shovel) return kDefaultShovel;
    const eng::Value* current = shovel->Find("Current");
    if (!current || !current->IsString()) {
        shovel->Set("Current", eng::Value(kDefaultShovel));
        return kDefaultShovel;
    }
    // A shovel that has left the game falls back to the default one; the save keeps its name.
    return shovelDictionary->Has(current->AsString()) ? current->AsString() : kDefaultShovel;
}

void BattleManager::BattleInit() {
    std::string shovelName = CurrentShovelName();
    const eng::Value* path = shovelDictionary->Find(shovelName);
    // CurrentShovelName can return the default name without checking that it is listed, so the
    // path may be null. currentShovel is then null, and the rest of the reset still runs.
    currentShovel = path ? eng::ResourceLoader::Load<ShovelConfig>(path->AsString()) : nullptr;
    if (!path) eng::LogLine("BattleManager: shovel '" + shovelName + "' is not in the shovel list");

    // battleStart, battleDifficult, debuff and sunAutomaticCollect are not part of this reset and
    // keep their values.
    battleEnd = false;
    limit.clear();
    addSpawn.clear();
    seedBankAddPacket.clear();

    // Scales return to 1, additions to 0 and switches to off, so nothing carries over from an
    // earlier battle. Modifiers for the new battle have to be set after this call, or they are
    // lost.
    pointScale = 1.0;
    laughLastFightMode = false;
    laughLastFightModeExp = 0.0;
    laughLastFightModeSun = 0.0;
    plantHpScale = 1.0;
    plantHpAdd = 0.0;
    plantAnimeScale = 1.0;
    zombieDropSun = 0.0;
    zombieDropExp = 0.0;
    zombieHpAdd = 0.0;
    zombieHpScale = 1.0;
    zombieDieCreateTombstone = false;
    zombieAnimeScale = 1.0;
    zombieBodyScale = 1.0;
    bungiPutZombie = false;
    bungiPutZombieRange = {6.0, 8.0};
    tombstoneRoundCreate = false;
    tombstoneRoundCreateRange = {5.0, 8.0};
    tombstoneRoundCreateNum = {3.0, 4.0};
}

eng::Node* BattleManager::GetPlantControl() const {
    auto* control = GetBattleControl();
    return control ? control->GetPlantControl() : nullptr;
}

eng::Node* BattleManager::GetSunControl() const {
    auto* control = GetBattleControl();
    return control ? control->GetSunControl() : nullptr;
}

eng::Node* BattleManager::GetSeedBank() const {
    auto* control = GetBattleControl();
    return control ? control->GetSeedBank() : nullptr;
}

eng::Node* BattleManager::GetLevelControl() const {
    auto* control = GetBattleControl();
    return control ? control->GetLevelControl() : nullptr;
}

int BattleManager::GetSun() const {
    auto* control = GetBattleControl();
    return control ? control->GetSunNum() : 0;
}

int BattleManager::GetExp() const {
    auto* control = GetBattleControl();
    return control ? control->GetExpNum() : 0;
}

void BattleManager::UseSun(int num) {
    // Subtracting as doubles avoids int overflow before WholeSun clamps the result. The price is
    // not checked against the bank: 50 minus 75 passes -25 on, so a caller that must not overdraw
    // has to look at GetSun first.
    if (auto* control = GetBattleControl())
        control->SetSunNum(WholeSun(static_cast<double>(control->GetSunNum()) - num));
}

void BattleManager::AddSun(double num) {
    // The fraction is lost on each call, not saved up: a bank of 100 given 0.5 twice is still 100.
    if (auto* control = GetBattleControl()) control->SetSunNum(WholeSun(control->GetSunNum() + num));
}

eng::Vec2 BattleManager::GetBattleBeginPos() const {
    auto* control = GetBattleControl();
    return control ? control->GetBeginPos() : kDefaultBeginPos;
}

eng::Vec2 BattleManager::GetBattleGridSize() const {
    auto* control = GetBattleControl();
    return control ? control->GetGridSize() : kDefaultGridSize;
}

eng::Vec2 BattleManager::GetBattleGridNum() const {
    auto* control = GetBattleControl();
    return control ? control->GetGridNum() : kDefaultGridNum;
}

// Takes grid coordinates (column, row), not a world position. The {-1, -1} that GetGridPos returns
// for "not found" is a usable index here and reads the last column and row, so test for it first.
PlantGridCell* BattleManager::GetGridCell(eng::Vec2 pos) const {
    auto* control = GetBattleControl();
    if (!control) return nullptr;
    int column = CellArrayIndex(pos.x);
    int row = CellArrayIndex(pos.y);
    if (column < 0 || row < 0) return nullptr;
    return control->GetCell(column, row);
}

double BattleManager::GetGridX(double pos, bool outSide) const {
    // Every zombie asks each frame: the control is looked up once for the three readings.
    auto* control = GetBattleControl();
    eng::Vec2 origin = control ? control->GetBeginPos() : kDefaultBeginPos;
    eng::Vec2 size = control ? control->GetGridSize() : kDefaultGridSize;
    // Gives a fractional column with no bounds: on the default grid, 296 gives 0.5 and 216 gives
    // -0.5.
    if (outSide) return (pos - origin.x) / size.x;
    int columns = static_cast<int>((control ? control->GetGridNum() : kDefaultGridNum).x);
    // Both edges count as inside, so a position on a shared border belongs to the lower column: on
    // the default grid, 336 gives 0, not 1.
    for (int c = 0; c < columns; ++c)
        if (origin.x + size.x * c <= pos && pos <= origin.x + size.x * (c + 1)) return c;
    return -1;
}

eng::Vec2 BattleManager::GetGridPos(eng::Vec2 pos) const {
    auto* control = GetBattleControl();
    if (!control) return {-1.0, -1.0};
    eng::Vec2 origin = control->GetBeginPos();
    eng::Vec2 size = control->GetGridSize();
    eng::Vec2 num = control->GetGridNum();
    for (int c = 0; c < static_cast<int>(num.x); ++c) {
        if (pos.x < origin.x + size.x * c || pos.x > origin.x + size.x * (c + 1)) continue;
        for (int r = 0; r < static_cast<int>(num.y); ++r) {
            // A cell's z moves its rectangle up, so each cell is tested at its own height. Where a
            // raised cell overlaps the row above, the smaller row number wins because rows are
            // tried in ascending order. A point in the gap left beneath a raised cell may match
            // nothing.
            double z = control->GetCellZ(c, r);
            if (origin.y + size.y * r - z <= pos.y && pos.y <= origin.y + size.y * (r + 1) - z)
                return {static_cast<double>(c), static_cast<double>(r)};
        }
    }
    return {-1.0, -1.0};
}

eng::Vec2 BattleManager::GetCellPos(eng::Vec2 gridPos, bool checkCellZ) const {
    eng::Vec2 origin = GetBattleBeginPos();
    eng::Vec2 size = GetBattleGridSize();
    // Fractions are dropped, so all points of a cell share one foot point, centred across its
    // width. On the default grid, column 2 and row 1 give x = 256 + 160 + 40 = 456 and y = 175 +
    // kFootLine.
    double column = std::floor(gridPos.x);
    double row = std::floor(gridPos.y);
    eng::Vec2 foot{origin.x + column * size.x + size.x / 2.0, origin.y + row * size.y + kFootLine};
    if (checkCellZ) {
        // A raised cell is drawn higher by its z, and so is its foot point, which therefore stays
        // inside the rectangle that GetGridPos finds for the cell.
        auto* control = GetBattleControl();
        int c = CellArrayIndex(column);
        int r = CellArrayIndex(row);
        // Coordinates outside the cell array have no height to read and keep the flat foot point.
        if (control && c >= 0 && r >= 0) foot.y -= control->GetCellZ(c, r);
    }
    return foot;
}

double BattleManager::GetLineHeight(double line) const {
    return GetBattleBeginPos().y + line * GetBattleGridSize().y + kFootLine;
}

double BattleManager::GetRowPos(double row) const {
    // The argument counts columns, and the result is the x of that column's left edge: 3 gives 256
    // + 240 = 496 on the default grid.
    return GetBattleBeginPos().x + row * GetBattleGridSize().x;
}

BattleSun* BattleManager::CreateSun(double num, eng::Vec2 pos, double delay) {
    eng::SceneTree* tree = GetTree();
    eng::Node* parent = GetSunControl();
    auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
    // The sun needs both a parent and a pool, so without a battle control the result is null and
    // callers have to check it.
    if (!parent || !pools) return nullptr;
    auto scene = eng::ResourceLoader::LoadScene(kSunScene);
    if (!scene) return nullptr;
    auto* sun = dynamic_cast<BattleSun*>(pools->PoolPop(scene, parent));
    if (!sun) return nullptr;
    // A pooled sun may still carry values from its last use, so position, amount and time are all
    // set before Init, which can then read them.
    sun->SetGlobalPosition(pos);
    sun->sunNum = WholeSun(num);
    sun->aliveTime = delay;
    sun->Init();
    return sun;
}

std::shared_ptr<LevelLimitConfig> BattleManager::GetLimit(const std::string& limitName, int id) const {
    int seen = 0;
    for (const auto& entry : limit) {
        if (!entry || entry->limitName != limitName) continue;
        // Only entries of the same name are counted, so id 0 is the first of that name and id 1
        // the second, wherever they stand in the list. A negative id matches none.
        if (seen++ == id) return entry;
    }
    return nullptr;
}

bool BattleManager::HasLimit(const std::string& limitName) const {
    return GetLimit(limitName) != nullptr;
}

void BattleManager::ChangeLimit(const std::shared_ptr<LevelLimitConfig>& limitConfig, int id) {
    if (!limitConfig) return;
    // An id beyond the last entry of that name adds a new one instead of changing any: with two
    // present, id 5 appends a third, which is then found as id 2.
    if (auto existing = GetLimit(limitConfig->limitName, id)) {
        existing->LimitChange(*limitConfig);
        return;
    }
    // A copy, so changes during the battle never reach the designer's record.
    if (auto copy = limitConfig->Copy()) limit.push_back(std::move(copy));
}

// Freed without Destroy: no carrier, game-over check, rewards or tombstone.
void BattleManager::ClearPlant() {
    for (BattlePlant* plant : GetPlant()) plant->QueueFree();
}

void BattleManager::ClearZombie() {
    for (BattleZombie* zombie : GetZombie()) zombie->QueueFree();
}

void BattleManager::ClearCharacter() {
    ClearPlant();
    ClearZombie();
}

void BattleManager::PauseCharacter() {
    // Reaches the nodes that are in the group now; one that joins later is not paused by this
    // call.
    if (eng::SceneTree* tree = GetTree())
        for (eng::Node* node : tree->GetNodesInGroup("Character"))
            node->SetProcessMode(eng::ProcessMode::Disabled);
}

void BattleManager::ResumeCharacter() {
    // Sets Inherit and does not restore the mode from before the pause, so a character that had a
    // mode of its own comes back without it.
    if (eng::SceneTree* tree = GetTree())
        for (eng::Node* node : tree->GetNodesInGroup("Character"))
            node->SetProcessMode(eng::ProcessMode::Inherit);
}

}  // namespace game
