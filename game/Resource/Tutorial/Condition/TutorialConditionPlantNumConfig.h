#pragma once
#include <string>

#include "game/Resource/Tutorial/Condition/TutorialConditionConfig.h"

namespace game {

/// Holds once at least `num` plants named `plantName` are on the field.
class TutorialConditionPlantNumConfig : public TutorialConditionConfig {
    ENG_CLASS(TutorialConditionPlantNumConfig, TutorialConditionConfig)
public:
    std::string plantName;
    int num = 1;

    bool Step() override;
};

}  // namespace game
