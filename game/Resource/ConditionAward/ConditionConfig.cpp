/*
 * Tests level save records for the award conditions. A derived condition first vets its key with
 * LevelKeyProblem, then fetches the record and hands it to DifficultPass, which reads its win
 * flags through Flag.
 */
#include "game/Resource/ConditionAward/ConditionConfig.h"

#include "engine/core/ClassDB.h"
#include "game/Core/GameSaveConfig.h"

namespace game {

ENG_REGISTER(ConditionConfig, "ConditionConfig") {
    ENG_METHOD(Check);
}

bool ConditionConfig::Flag(const eng::Dict& record, const std::string& key) {
    const eng::Value* v = record.Find(key);
    return v && v->IsBool() && v->AsBool();
}

bool ConditionConfig::DifficultPass(const eng::DictPtr& level, DIFFICULT difficult) {
    if (!level) return false;
    switch (difficult) {
        case DIFFICULT::NORMAL: {
            const eng::Value* clear = level->Find("Clear");
            if (!clear) {
                // The test can write: the record passed in gains the key, so a caller must not
                // treat it as read-only.
                level->Set("Clear", eng::Value(0));
                return false;
            }
            // The type test comes first, so AsReal is asked only of a number.
            return clear->IsNumber() && clear->AsReal() > 0.0;
        }
        case DIFFICULT::DIFFICULT:
            return Flag(*level, "Difficult") || Flag(*level, "Nightmare");
        case DIFFICULT::NIGHTMARE:
            return Flag(*level, "Nightmare");
    }
    // Reached only by a number outside the enum, which passes nothing.
    return false;
}

std::string ConditionConfig::LevelKeyProblem(const std::string& key) {
    if (key.empty()) return "is empty";
    if (GameSaveConfig::IsProfileRecordName(key)) return "'" + key + "' names a profile record, not a level";
    return {};
}

}  // namespace game
