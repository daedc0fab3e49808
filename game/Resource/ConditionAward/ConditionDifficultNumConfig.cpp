/*
 * Counts the won levels of the packaged list against `num`. The constructor reads and filters the
 * list once, so Check only ever looks up keys that can name a level.
 */
#include "game/Resource/ConditionAward/ConditionDifficultNumConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "game/Core/GameSaveConfig.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(ConditionDifficultNumConfig, "ConditionDifficultNumConfig") {
    ENG_PROP(num);
    ENG_PROP(difficult);
    ENG_METHOD(Check);
}

ConditionDifficultNumConfig::ConditionDifficultNumConfig() {
    std::vector<std::string> list = GameSaveConfig::ReadNameList(GameSaveConfig::kLevelNameList);
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::string why = LevelKeyProblem(list[i]); !why.empty()) {
            // The index counts from 0 in the list as read, including entries left out before it.
            eng::LogLine(eng::Paths::Resolve(GameSaveConfig::kLevelNameList).string() + ": entry [" +
                         std::to_string(i) + "] " + why + "; it never counts as won");
            continue;
        }
        levelList_.push_back(std::move(list[i]));
    }
}

bool ConditionDifficultNumConfig::Check() {
    GameSaveManager* save = GameSaveManager::Find(nullptr);
    if (!save) return false;
    int passed = 0;
    // Counting stops at the num-th pass: with num 2 and wins on the first and third keys, later
    // keys are not fetched.
    for (const std::string& key : levelList_)
        if (DifficultPass(save->GetSaveLevel(key), difficult) && ++passed >= num) return true;
    // Matters for num 0 or less, which holds even with no level passed (0 >= 0).
    return passed >= num;
}

}  // namespace game
