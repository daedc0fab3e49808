#pragma once
#include <cstdint>

namespace game {

/// The battle's collision layers (bits of an area's layer and mask).
///
/// - BODY: characters' hit areas (layer BODY). Only they are found by shots and by the target queries.
/// - SHOT: a projectile's `HitArea` (layer SHOT, mask BODY), so that portals can find shots.
/// - A projectile's `AoeArea`, the fire components' check areas and the eaters' mouths are
///   unfindable (not monitorable) and mask BODY: no check area is ever taken for a body.
struct CollisionLayer {
    static constexpr uint32_t BODY = 1u << 0;
    static constexpr uint32_t SHOT = 1u << 1;
};

}  // namespace game
