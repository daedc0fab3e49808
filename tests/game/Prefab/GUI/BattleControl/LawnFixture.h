/*
 * Gives tests a lawn that takes clicks: a field, a plant control, a sun control and a seed bank
 * under one battle control. A press goes in through the mouse helpers, the bank's signals carry
 * the chosen packet or shovel to the plant control, and a new character comes back through
 * characterCreate and ends up under the field. SetUp replaces the control and the bank of the base
 * fixture, so the inherited pointers are redirected before a test uses them. The raw pointers own
 * nothing; the scene tree does.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite2D.h"
#include "game/Prefab/GUI/BattleControl/PlantControl.h"
#include "game/Prefab/GUI/BattleControl/SunControl.h"
#include "game/Resource/Battle/LevelLimitConfig.h"
#include "game/Script/Character/BattleTombstone.h"
#include "game/Script/Character/BattleZombie.h"
#include "tests/game/Prefab/GUI/BattleControl/SeedBankFixture.h"

namespace gametest {

/// A bank control with a plant control before the bank, wired as the battle control wires them:
/// the bank's signals reach the plant control and new characters go onto the field.
class LawnControl : public BankControl {
public:
    eng::Node* GetPlantControl() override { return plants; }
    eng::Node* GetSunControl() override { return sun; }
    eng::Vec2 GetBeginPos() const override { return plants->beginPos; }
    eng::Vec2 GetGridSize() const override { return plants->gridSize; }
    eng::Vec2 GetGridNum() const override { return plants->gridNum; }
    game::PlantGridCell* GetCell(int column, int row) override { return plants->GetCell(column, row); }
    void CreateTombstone(eng::Vec2 gridPos) override { plants->CreateTombstone(gridPos); }
    void BattleFail() override { ++battleFail; }

    game::PlantControl* plants = nullptr;
    game::SunControl* sun = nullptr;
    eng::Node2D* tombstones = nullptr;
    int battleFail = 0;
};

class LawnFixture : public SeedBankFixture {
protected:
    void SetUp() override {
        SeedBankFixture::SetUp();
        // Rebuilt as a lawn control: the fixture's bank control gives way to one with a plant control.
        control->QueueFree();
        // QueueFree only marks the old control, so a frame runs before its replacement is added.
        Frame();
        auto lawnControl = std::make_unique<LawnControl>();
        lawn = lawnControl.get();
        tree->GetRoot()->AddChild(std::move(lawnControl));
        // Inherited helpers work through `control`, so it has to point at the new lawn from here
        // on.
        control = lawn;
        lawn->tombstones = lawn->Make<eng::Node2D>("TombstoneNode");
        lawn->field = lawn->Make<eng::Node2D>("Field");
        auto plantScene = eng::ResourceLoader::LoadScene("Prefab/GUI/BattleControl/PlantControl");
        ASSERT_TRUE(plantScene) << log;
        plants = lawn->AddChild(plantScene->InstantiateAs<game::PlantControl>());
        lawn->plants = plants;
        lawn->sun = lawn->Make<game::SunControl>();
        auto bankScene = eng::ResourceLoader::LoadScene("Prefab/GUI/BattleControl/BattleSeedBank");
        bank = lawn->AddChild(bankScene->InstantiateAs<game::BattleSeedBank>());
        lawn->bank = bank;
        battle->SetBattleControl(lawn);
        bank->packetChoose.Connect(plants, [p = plants](game::BattlePacket* c) { p->PacketChoose(c); });
        bank->packetRelease.Connect(plants, [p = plants](game::BattlePacket* c) { p->PacketRelease(c); });
        bank->shovelPick.Connect(plants,
                                 [p = plants](std::shared_ptr<game::ShovelConfig> s) { p->ShovelPick(s); });
        bank->shovelRelease.Connect(plants, [p = plants] { p->ShovelRelease(); });
        // The signal's character argument is ignored: TakeCreated hands over the ownership, which
        // passes on to the field. The position is global, so it is set once the character has its
        // parent.
        plants->characterCreate.Connect(lawn, [this](game::BattleCharacter*, eng::Vec2 pos) {
            game::BattleCharacter* added = lawn->field->AddChild(plants->TakeCreated());
            added->SetGlobalPosition(pos);
            created.push_back(added);
        });
        // The tombstone node and the signal connections are in place before Init runs.
        plants->tombstoneNode = lawn->tombstones;
        plants->Init(std::make_shared<game::BackgroundConfig>());
        Frame();
    }

    static std::shared_ptr<eng::PackedScene> TestScene(const std::string& name) {
        return eng::ResourceLoader::LoadScene(std::string(LD_TEST_DATA) + "/game/characters/" + name);
    }
    /// A packet of the test plant at `price`.
    static std::shared_ptr<game::PacketConfig> PlantPacket(int price = 50,
                                                           const std::string& scene = "TestPlant") {
        auto packet = Packet(price);
        packet->characterScene = TestScene(scene);
        packet->characterTexture = "Assets/Texture/Character/Plant/PeaShooterSingle/PeaShooterSingleCard.png";
        return packet;
    }
    /// The view point in the middle of a cell (flat ground).
    eng::Vec2 CellMiddle(int column, int row) const {
        // The half steps move from the cell's corner to its middle: with a grid size of 80 by 100,
        // cell (2, 1) lies 200 right of and 150 below beginPos.
        return plants->beginPos +
               eng::Vec2{(column + 0.5) * plants->gridSize.x, (row + 0.5) * plants->gridSize.y};
    }
    // Move, press and release each get a frame of their own, so the controls see the pointer at
    // `p` before the button goes down and see the button held before it comes up.
    void PressAt(eng::Vec2 p) {
        MoveTo(p);
        Frame();
        Mouse(p, eng::MouseButton::Left, true);
        Frame();
        Mouse(p, eng::MouseButton::Left, false);
        Frame();
    }
    eng::Sprite2D* Part(const char* name) const { return plants->GetNodeAs<eng::Sprite2D>(name); }

    LawnControl* lawn = nullptr;
    game::PlantControl* plants = nullptr;
    std::vector<game::BattleCharacter*> created;
};

}  // namespace gametest
