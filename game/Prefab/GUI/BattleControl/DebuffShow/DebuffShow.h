#pragma once
#include <string>
#include <vector>

#include "engine/gui/Control.h"
#include "engine/scene/Task.h"

namespace game {

/// The battle screen's note of what is being played: the difficulty's picture and label, up to
/// three chosen debuffs, and (a second after the start, once the level's events have run) the
/// zombies' hit-point scale.
///
/// Parts by name: "DifficultItem", "ZombieHpLabel", "DebuffShowItemContainer" with
/// "DebuffShowItem", "DebuffShowItem2", "DebuffShowItem3", and "Difficult1Label" to
/// "Difficult3Label".
class DebuffShow : public eng::Control {
    ENG_CLASS(DebuffShow, eng::Control)
public:
    static constexpr double kHpLabelDelay = 1.0;

    using eng::Control::Control;

    /// The difficulty pictures, one per difficulty.
    std::vector<std::string> difficult;

protected:
    void OnReady() override;

private:
    eng::Task ShowHpScale();
};

}  // namespace game
