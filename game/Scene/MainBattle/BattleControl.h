#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"
#include "game/Core/BattleManagerControl.h"
#include "game/Resource/Battle/BattleConfig.h"

namespace eng {
class AnimationPlayer;
class Area2D;
class CanvasLayer;
class CheckBox;
class Control;
class Sprite2D;
}  // namespace eng

namespace game {

class BattleCharacter;
class BattleManager;
class BattleSeedBank;
class LevelControl;
class PlantControl;
class PortalControl;
class SunControl;

/// Owns one battle on the battle screen: registers with the battle facade, wires its parts to
/// each other, sets the battle up from the chosen battle, places the characters its parts make,
/// shows the seed bank when the opening ends, and runs pause, speed-up, the menu and the loss.
///
/// It runs while the tree is paused (it reads "Pause" then); its layers, the seed bank and the
/// plant, sun and level controls are pausable in the scene. The plant control comes before the
/// seed bank: it must see a "Press" before the bank drops the held card on it.
class BattleControl : public eng::Node2D, public BattleManagerControl {
    ENG_CLASS(BattleControl, eng::Node2D)
public:
    static constexpr const char* kMenuScene =
        "Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle";
    static constexpr const char* kFailScene =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail";
    static constexpr double kSpeedUpScale = 1.5;
    static constexpr double kShowBankDelay = 0.01;

    BattleControl() : eng::Node2D("BattleControl") {}

    eng::Weak<eng::Node2D> characterNode;
    eng::Weak<eng::Node2D> tombstoneNode;
    eng::Weak<BattleSeedBank> seedBank;
    eng::Weak<PlantControl> plantControl;
    eng::Weak<SunControl> sunControl;
    eng::Weak<LevelControl> levelControl;
    eng::Weak<PortalControl> portalControl;
    eng::Weak<eng::CheckBox> speedUpCheckBox;

    std::shared_ptr<BattleConfig> battleConfig;
    bool menuOpen = false;

    /// The set-up, in its order: the facade's reset, the seed bank, the level control (which runs
    /// the level's events and the opening up to its first wait), the grid, the level's plants,
    /// the defend line, the background, the sky sun.
    void Init(std::shared_ptr<BattleConfig> config);
    /// Places a character on the character layer at the global position `pos`: one without a
    /// parent (a wave character) is adopted, one elsewhere in the tree is moved there.
    void CharcterAdd(BattleCharacter* character, eng::Vec2 pos);
    void DefendLineSet(int row);
    void BattleStart();
    /// The owner of an area entering the fail line: an enemy zombie that is neither near death
    /// nor invincible loses the battle.
    void FailCheck(eng::Area2D* area);

    void MenuButtonPressed();
    void OptionDialogClose();
    void SpeedUpCheckBoxPressed();
    void PauseCheckBoxPressed();
    void ShowInformationCheckBoxPressed();

    // BattleManagerControl
    eng::Node* GetPlantControl() override;
    eng::Node* GetSunControl() override;
    eng::Node* GetSeedBank() override;
    eng::Node* GetLevelControl() override;
    int GetSunNum() const override;
    void SetSunNum(int sunNum) override;
    int GetExpNum() const override;
    eng::Vec2 GetBeginPos() const override;
    eng::Vec2 GetGridSize() const override;
    eng::Vec2 GetGridNum() const override;
    PlantGridCell* GetCell(int column, int row) override;
    void CreateTombstone(eng::Vec2 gridPos) override;
    void AddExp(int num) override;
    /// Pauses the tree and opens the fail dialog, once: a second call does nothing.
    void BattleFail() override;
    BattleCharacter* Plant(const std::shared_ptr<PacketConfig>& packet, eng::Vec2 gridPos) override;
    void SeedBankAddPacket(const std::shared_ptr<PacketConfig>& packet) override;
    void SeedBankInit(const std::shared_ptr<SeedBankConfig>& config) override;
    void BackgroundSet(const std::shared_ptr<BackgroundConfig>& background) override;
    eng::Node* GetCharacterNode() override;
    void SpeedUpClear() override;
    void PortalInit(int num, double changeTime, eng::Vec2 limitRow) override;

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    eng::Task ShowBankAfter(double seconds);
    BattleManager* Battle() const;
    /// The plant control's announcement: take the new plant and place it.
    void PlantCreated(BattleCharacter* character, eng::Vec2 pos);

    eng::Weak<eng::CanvasLayer> frontUILayer_;
    eng::Weak<eng::Node2D> defendLine_;
    eng::Weak<eng::Sprite2D> backgroundSprite_;
    eng::Weak<eng::Control> menuButton_;
    eng::Weak<eng::CheckBox> pauseCheckBox_;
    eng::Weak<eng::CheckBox> showInformationCheckBox_;
    eng::Weak<eng::AnimationPlayer> animationPlayer_;
};

}  // namespace game
