#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/Control.h"
#include "game/Resource/Battle/BattleConfig.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"

namespace eng {
class BaseButton;
}

namespace game {

class ContainDebuffButton;
class DebuffButton;

/// The panel between choosing a level and its battle: one of three difficulties as far as the
/// level's progress allows, and up to one debuff per slot. Used by the level chooser and the
/// adventure map.
class LevelOption : public eng::Control {
    ENG_CLASS(LevelOption, eng::Control)
public:
    static constexpr const char* kBattleScene = "Scene/MainBattle/MainBattle";

    std::shared_ptr<BattleConfig> currentLevel;

    /// Prepares the panel for `level`: the debuffs it offers, the difficulties and debuffs its
    /// progress opens, and empty slots. No difficulty button is pressed here.
    void Init(std::shared_ptr<BattleConfig> level);
    /// Hands the level, the difficulty and the chosen debuffs to the battle and goes there.
    void ReadyButtonPressed();

    void DebuffInit();
    void DebuffAdd(std::shared_ptr<LevelDebuffConfig> config);
    /// The first empty slot takes the debuff, unless a slot already holds it or none is empty.
    void SelectDebuff(std::shared_ptr<LevelDebuffConfig> config);
    void SetDebuffInformation(std::shared_ptr<LevelDebuffConfig> config);

    /// "Difficult1Button" to "Difficult3Button" by number 1 to 3; null otherwise.
    eng::BaseButton* DifficultButton(int difficult) const;
    /// The debuff buttons on offer and the slots, in their order.
    std::vector<DebuffButton*> DebuffButtons() const;
    std::vector<ContainDebuffButton*> Slots() const;

protected:
    void OnReady() override;

private:
    /// Key to record path, in file order; read when the panel is made.
    eng::DictPtr debuffList_;
    std::vector<eng::Weak<DebuffButton>> debuffButtons_;
};

}  // namespace game
