#pragma once
#include <string>

#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// Holds while the level table of some plant named `plantName` is open.
class TutorialConditionPlantLevelComponentOpenConfig : public TutorialConditionConfig {
    ENG_CLASS(TutorialConditionPlantLevelComponentOpenConfig, TutorialConditionConfig)
public:
    std::string plantName;

    bool Step() override;
};

}  // namespace game
