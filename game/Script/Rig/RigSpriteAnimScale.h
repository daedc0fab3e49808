#pragma once
#include "engine/anim/SkeletonSprite.h"

namespace game {

/// A skeleton sprite whose animation speed is held at `timeScale` every frame.
class RigSpriteAnimScale : public eng::SkeletonSprite {
    ENG_CLASS(RigSpriteAnimScale, eng::SkeletonSprite)
public:
    RigSpriteAnimScale() { SetName("RigSpriteAnimScale"); }

    double timeScale = 1.0;

    void Process(double delta) override;
};

}  // namespace game
