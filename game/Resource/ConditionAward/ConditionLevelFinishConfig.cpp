#include "game/Resource/ConditionAward/ConditionLevelFinishConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/GameSaveManager.h"

namespace game {

ENG_REGISTER(ConditionLevelFinishConfig, "ConditionLevelFinishConfig") {
    ENG_PROP(levelKey);
    ENG_PROP(difficult);
    ENG_METHOD(Check);
}

bool ConditionLevelFinishConfig::Check() {
    // A key that names no level would make (or overwrite) a record that is not one.
    if (Problem()) return false;
    GameSaveManager* save = GameSaveManager::Find(nullptr);
    return save && DifficultPass(save->GetSaveLevel(levelKey), difficult);
}

ConditionConfig::FieldProblem ConditionLevelFinishConfig::Problem() const {
    return {"levelKey", LevelKeyProblem(levelKey)};
}

}  // namespace game
