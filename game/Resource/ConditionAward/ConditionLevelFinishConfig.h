#pragma once
#include <string>

#include "game/Resource/ConditionAward/ConditionConfig.h"

namespace game {

/// Holds when the level saved under `levelKey` passes the difficulty test.
class ConditionLevelFinishConfig : public ConditionConfig {
    ENG_CLASS(ConditionLevelFinishConfig, ConditionConfig)
public:
    std::string levelKey;
    DIFFICULT difficult = DIFFICULT::NORMAL;

    bool Check() override;
    FieldProblem Problem() const override;
};

}  // namespace game
