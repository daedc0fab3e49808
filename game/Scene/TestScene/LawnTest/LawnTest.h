#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Packet/SeedBankConfig.h"
#include "game/Resource/Tutorial/TutorialConfig.h"

namespace game {

class BattleSeedBank;
class SunControl;

/// The development lawn: a small battle control with the seed bank, the sun control and a
/// character layer, for trying the battle's parts by hand. No screen leads here; start it with
/// --scene Scene/TestScene/LawnTest/LawnTest. The battle screen replaces it.
///
/// Children by name: "CharacterNode", "TombstoneNode", "SunControl", "SeedBank".
class LawnTest : public eng::Node2D, public BattleManagerControl {
    ENG_CLASS(LawnTest, eng::Node2D)
public:
    LawnTest() : eng::Node2D("LawnTest") {}

    /// The cards the bank starts with, and its counters.
    std::shared_ptr<SeedBankConfig> seedBankConfig;
    int startSun = 150;
    int startExp = 0;
    /// Entered once the lawn is set up, as a level's tutorial is after its opening.
    std::shared_ptr<TutorialConfig> tutorial;

    eng::Weak<eng::Node2D> characterNode;
    eng::Weak<eng::Node2D> tombstoneNode;
    eng::Weak<SunControl> sunControl;
    eng::Weak<BattleSeedBank> seedBank;

    eng::Node* GetPlantControl() override { return nullptr; }
    eng::Node* GetSunControl() override;
    eng::Node* GetSeedBank() override;
    eng::Node* GetLevelControl() override { return nullptr; }
    int GetSunNum() const override;
    void SetSunNum(int sunNum) override;
    int GetExpNum() const override;
    eng::Vec2 GetBeginPos() const override { return {256.0, 80.0}; }
    eng::Vec2 GetGridSize() const override { return {80.0, 95.0}; }
    eng::Vec2 GetGridNum() const override { return {9.0, 5.0}; }
    PlantGridCell* GetCell(int, int) override { return nullptr; }
    void AddExp(int num) override;
    void SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) override;
    void SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) override;
    /// Without a plant control, the card the bank holds is the one the player holds.
    std::shared_ptr<PacketConfig> GetChoosePacketConfig() override;

protected:
    void OnReady() override;
};

}  // namespace game
