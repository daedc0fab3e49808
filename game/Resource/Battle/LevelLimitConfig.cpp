/*
 * Provides the base limit, which refuses everything until a kind overrides LimitTest, and a copy
 * made through class info that needs no override per kind.
 */
#include "game/Resource/Battle/LevelLimitConfig.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(LevelLimitConfig, "LevelLimitConfig") {
    ENG_METHOD(LimitTest);
}

ENG_REGISTER(LevelLimitPlantNumConfig, "LevelLimitPlantNumConfig") {
    ENG_PROP(num);
}

bool LevelLimitConfig::LimitTest(int) {
    return false;
}

void LevelLimitConfig::LimitChange(const LevelLimitConfig&) {}

std::shared_ptr<LevelLimitConfig> LevelLimitConfig::Copy() const {
    std::unique_ptr<eng::Object> made = GetClassInfo().Create();
    auto* limit = dynamic_cast<LevelLimitConfig*>(made.get());
    if (!limit) return nullptr;
    // Ownership leaves made only after the cast succeeded; on failure made still frees the object.
    made.release();
    std::shared_ptr<LevelLimitConfig> copy(limit);
    for (const eng::PropertyInfo* p : GetClassInfo().AllProperties()) p->set(*copy, p->get(*this));
    return copy;
}

// A limit of another kind leaves num unchanged.
void LevelLimitPlantNumConfig::LimitChange(const LevelLimitConfig& config) {
    if (auto* other = dynamic_cast<const LevelLimitPlantNumConfig*>(&config)) num = other->num;
}

}  // namespace game
