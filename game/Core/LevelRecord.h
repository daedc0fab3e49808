#pragma once
#include <string_view>

#include "engine/core/Value.h"

namespace game {

/// A flag of a level's save record ("Normal", "Difficult", "Nightmare", a debuff's key); false
/// when the record or the flag is missing or not a flag.
inline bool LevelFlag(const eng::DictPtr& record, std::string_view key) {
    if (!record) return false;
    const eng::Value* v = record->Find(key);
    return v && v->IsBool() && v->AsBool();
}

/// The highest difficulty recorded as cleared in a level's save record: 3 for "Nightmare", else 2
/// for "Difficult", else 1 for "Normal", else 0.
inline int HighestDifficulty(const eng::DictPtr& record) {
    if (LevelFlag(record, "Nightmare")) return 3;
    if (LevelFlag(record, "Difficult")) return 2;
    if (LevelFlag(record, "Normal")) return 1;
    return 0;
}

}  // namespace game
