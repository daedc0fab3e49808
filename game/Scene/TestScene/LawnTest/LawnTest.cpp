/*
 * Builds a small playable lawn out of controls found among its named children, and answers the
 * battle manager's control interface by passing calls on to them. OnReady registers the lawn with
 * the manager, connects the seed bank, sun and plant controls by signals, and only then fills them
 * with their starting values. Collected sun goes to the bank, a packet or shovel picked in the
 * bank goes to the plant control, and a character made there comes back to CharacterAdd. The
 * getters and setters tolerate a missing control by returning a default or doing nothing.
 */
#include "game/Scene/TestScene/LawnTest/LawnTest.h"

#include "engine/core/ClassDB.h"
#include "engine/render/ShapeNode2D.h"
#include "game/Core/BattleManager.h"
#include "game/Core/Global.h"
#include "game/Prefab/Battle/BattlePacket/BattlePacket.h"
#include "game/Prefab/Battle/Portal/PortalControl.h"
#include "game/Prefab/GUI/BattleControl/BattleSeedBank.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::LawnTest, "LawnTest") {
    ENG_PROP(seedBankConfig);
    ENG_PROP(startSun);
    ENG_PROP(startExp);
    ENG_PROP(background);
    ENG_PROP(startTombstones);
    ENG_PROP(startIce);
    ENG_PROP(portalNum);
    ENG_PROP(portalChangeTime);
    ENG_PROP(portalLimitRow);
    ENG_PROP(playerNum);
}

void LawnTest::OnReady() {
    eng::Node2D::OnReady();
    // The handles are filled before the manager learns of this object, since its interface methods
    // below read them.
    characterNode = GetNodeAs<eng::Node2D>("CharacterNode");
    tombstoneNode = GetNodeAs<eng::Node2D>("TombstoneNode");
    sunControl = GetNodeAs<SunControl>("SunControl");
    seedBank = GetNodeAs<BattleSeedBank>("SeedBank");
    plantControl = GetNodeAs<PlantControl>("PlantControl");
    portalControl = GetNodeAs<PortalControl>("PortalControl");
    BattleManager* battle = BattleManager::Find(GetTree());
    if (!battle) return;
    if (Global* global = Global::Find(GetTree())) global->playerNum = playerNum;
    battle->SetBattleControl(this);
    battle->BattleInit();
    SunControl* sun = sunControl.Get();
    BattleSeedBank* bank = seedBank.Get();
    PlantControl* plants = plantControl.Get();
    if (sun && bank) sun->sunCollect.Connect(bank, [bank](int num) { bank->AddSun(num); });
    if (bank && plants) {
        bank->packetChoose.Connect(plants, [plants](BattlePacket* p) { plants->PacketChoose(p); });
        bank->packetRelease.Connect(plants, [plants](BattlePacket* p) { plants->PacketRelease(p); });
        bank->shovelPick.Connect(plants,
                                 [plants](std::shared_ptr<ShovelConfig> s) { plants->ShovelPick(s); });
        bank->shovelRelease.Connect(plants, [plants] { plants->ShovelRelease(); });
    }
    if (plants)
        plants->characterCreate.Connect(this,
                                        [this](BattleCharacter* c, eng::Vec2 pos) { CharacterAdd(c, pos); });
    // The connections above come before this, so signals raised while the bank or the plant
    // control fills up already have a receiver.
    if (bank) bank->Init(seedBankConfig, startSun, startExp);
    if (plants) {
        plants->tombstoneNode = tombstoneNode.Get();
        plants->Init(background);
        for (eng::Vec2 at : startTombstones) plants->CreateTombstone(at);
        for (int row : startIce) {
            plants->IceCapSet(row, {700.0, 0.0});
            plants->IceCapAlive(row);
        }
    }
    if (PortalControl* portals = portalControl.Get(); portals && portalNum > 0)
        portals->Init(portalNum, portalChangeTime, portalLimitRow);
    DrawCells();
    // The lawn has no opening: sky sun falls from the start.
    battle->battleStart = true;
}

void LawnTest::CharacterAdd(BattleCharacter* character, eng::Vec2 pos) {
    PlantControl* plants = plantControl.Get();
    eng::Node2D* layer = characterNode.Get();
    if (!plants || !layer || !character) return;
    // TakeCreated hands over the new character, which the signal carried only as a raw pointer,
    // and the layer becomes its parent. The position is set after AddChild, as a global position
    // depends on the parent.
    BattleCharacter* added = layer->AddChild(plants->TakeCreated());
    added->SetGlobalPosition(pos);
}

void LawnTest::DrawCells() {
    auto* layer = GetNodeAs<eng::Node2D>("CellLayer");
    PlantControl* plants = plantControl.Get();
    if (!layer || !plants) return;
    // QueueFree defers the removal, so the list of children is not changed while it is being
    // walked.
    for (auto& child : layer->Children()) child->QueueFree();
    for (int column = 0; column < static_cast<int>(plants->gridNum.x); ++column)
        for (int row = 0; row < static_cast<int>(plants->gridNum.y); ++row) {
            PlantGridCell* cell = plants->GetCell(column, row);
            auto* rect = layer->Make<eng::ShapeRect>("Cell");
            // Two pixels less than the cell on each axis, with the 1.0 offset below, leaves a 2 px
            // gap between neighbours: an 80 by 95 cell is drawn as 78 by 93.
            rect->size = plants->gridSize - eng::Vec2{2.0, 2.0};
            double z = cell ? cell->z : 0.0;
            // Raised ground is drawn higher by its z, as y grows downwards. Column 2 in 80 px
            // cells starting at x 256 lands at 256 + 160 + 1 = 417.
            rect->position = plants->beginPos +
                             eng::Vec2{column * plants->gridSize.x + 1.0, row * plants->gridSize.y + 1.0 - z};
            bool pot = cell && cell->characterCarryType != PlantGridCell::CARRY::NOONE;
            bool light = (column + row) % 2 == 0;
            rect->color = pot     ? eng::Color{0.55, 0.4, 0.25}
                          : light ? eng::Color{0.4, 0.68, 0.3}
                                  : eng::Color{0.33, 0.6, 0.24};
            // Pot brown wins over the mover tint, which alternates between two colours by the
            // parity of moveId.
            if (!pot && cell && cell->canMove)
                rect->color = cell->moveId % 2 == 0 ? eng::Color{0.3, 0.6, 0.62} : eng::Color{0.55, 0.5, 0.7};
        }
}

eng::Node* LawnTest::GetPlantControl() {
    return plantControl.Get();
}

eng::Node* LawnTest::GetSunControl() {
    return sunControl.Get();
}

eng::Node* LawnTest::GetSeedBank() {
    return seedBank.Get();
}

int LawnTest::GetSunNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->sunNum : 0;
}

void LawnTest::SetSunNum(int sunNum) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->sunNum = sunNum;
}

int LawnTest::GetExpNum() const {
    BattleSeedBank* bank = seedBank.Get();
    return bank ? bank->expNum : 0;
}

eng::Vec2 LawnTest::GetBeginPos() const {
    PlantControl* plants = plantControl.Get();
    // Fallback geometry for a lawn without a plant control; together with the next two getters it
    // describes a 9 by 5 grid of 80 by 95 cells from (256, 80).
    return plants ? plants->beginPos : eng::Vec2{256.0, 80.0};
}

eng::Vec2 LawnTest::GetGridSize() const {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->gridSize : eng::Vec2{80.0, 95.0};
}

eng::Vec2 LawnTest::GetGridNum() const {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->gridNum : eng::Vec2{9.0, 5.0};
}

PlantGridCell* LawnTest::GetCell(int column, int row) {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->GetCell(column, row) : nullptr;
}

void LawnTest::CreateTombstone(eng::Vec2 gridPos) {
    if (PlantControl* plants = plantControl.Get()) plants->CreateTombstone(gridPos);
}

void LawnTest::AddExp(int num) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddExp(num);
}

void LawnTest::SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->AddPacket(packet);
}

void LawnTest::SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) {
    if (BattleSeedBank* bank = seedBank.Get()) bank->Init(config);
}

BattleCharacter* LawnTest::Plant(const std::shared_ptr<PacketConfig>& packet, eng::Vec2 gridPos) {
    PlantControl* plants = plantControl.Get();
    return plants ? plants->Plant(gridPos, packet) : nullptr;
}

void LawnTest::BackgroundSet(const std::shared_ptr<BackgroundConfig>& config) {
    PlantControl* plants = plantControl.Get();
    if (!plants || !config) return;
    plants->BackgroundSet(config);
    // The cells are redrawn because DrawCells takes their geometry from the plant control at the
    // moment it runs.
    DrawCells();
}

}  // namespace game
