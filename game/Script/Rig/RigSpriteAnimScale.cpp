/*
 * Writes `timeScale` to the animation state before the base Process runs, so a changed value
 * already counts in the same frame.
 */
#include "game/Script/Rig/RigSpriteAnimScale.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::RigSpriteAnimScale, "RigSpriteAnimScale") {
    ENG_PROP(timeScale);
}

void RigSpriteAnimScale::Process(double delta) {
    if (eng::AnimationState* state = GetAnimationState()) state->SetTimeScale(timeScale);
    SkeletonSprite::Process(delta);
}

}  // namespace game
