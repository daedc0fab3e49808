/*
 * Picks a shot by drawing a number from 0 to the sum of the weights and walking the list, taking
 * each weight off until the rest fits in an entry.
 */
#include "game/Resource/Projectile/ProjectileRandomizer.h"

#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::ProjectileRandomizer, "ProjectileRandomizer") {
    ENG_PROP(projectileList);
}

namespace {

// A null entry weighs 0; the 64-bit sum keeps large int weights from overflowing.
int64_t WeightOf(const std::shared_ptr<ProjectileRandomizerConfig>& entry) {
    return entry ? std::max(entry->weight, 0) : 0;
}

}  // namespace

std::shared_ptr<ProjectileSingleConfig> ProjectileRandomizer::GetProjectile() {
    if (projectileList.empty()) return nullptr;
    int64_t total = 0;
    for (const auto& entry : projectileList) total += WeightOf(entry);
    // The battle's own random source keeps a replayed battle the same.
    eng::SceneTree* tree = eng::SceneTree::Current();
    // Without a scene tree the draw is 0, which picks the first entry.
    int64_t r = tree ? tree->GetRandom().RandiRange(0, total) : 0;
    for (const auto& entry : projectileList) {
        int64_t weight = WeightOf(entry);
        // With weights 2 and 3 the draw is 0 to 5: 0, 1 and 2 pick the first entry; 3, 4 and 5
        // become 1, 2 and 3 and pick the second.
        if (r <= weight) return entry ? entry->projectile : nullptr;
        r -= weight;
    }
    return nullptr;
}

}  // namespace game
