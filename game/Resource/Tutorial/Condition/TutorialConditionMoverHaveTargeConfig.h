#pragma once
#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// Holds while any player's mover stands on a cell.
class TutorialConditionMoverHaveTargeConfig : public TutorialConditionConfig {
    ENG_CLASS(TutorialConditionMoverHaveTargeConfig, TutorialConditionConfig)
public:
    bool Step() override;
};

}  // namespace game
