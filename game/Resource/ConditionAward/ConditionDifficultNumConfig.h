#pragma once
#include <string>
#include <vector>

#include "game/Resource/ConditionAward/ConditionConfig.h"

namespace game {

/// Holds when at least `num` levels of the packaged level list pass the difficulty test.
class ConditionDifficultNumConfig : public ConditionConfig {
    ENG_CLASS(ConditionDifficultNumConfig, ConditionConfig)
public:
    /// Reads the level list; an entry that cannot name a level is reported and left out.
    ConditionDifficultNumConfig();

    int num = 1;
    DIFFICULT difficult = DIFFICULT::NORMAL;

    bool Check() override;

    const std::vector<std::string>& GetLevelList() const { return levelList_; }

private:
    std::vector<std::string> levelList_;
};

}  // namespace game
