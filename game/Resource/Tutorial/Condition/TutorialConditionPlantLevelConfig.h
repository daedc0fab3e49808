#pragma once
#include <string>

#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// Holds once at least `num` plants named `plantName` have reached `level` or above.
class TutorialConditionPlantLevelConfig : public TutorialConditionConfig {
    ENG_CLASS(TutorialConditionPlantLevelConfig, TutorialConditionConfig)
public:
    std::string plantName;
    int level = 1;
    int num = 1;

    bool Step() override;
};

}  // namespace game
