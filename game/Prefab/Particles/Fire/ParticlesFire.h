#pragma once
#include "engine/anim/SkeletonSprite.h"
#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace game {

/// A pooled burst of flames: Init plays "Loop" once then "DieDown" at a random speed, and the
/// effect goes back to the pool when "DieDown" has played.
class ParticlesFire : public eng::Node2D {
    ENG_CLASS(ParticlesFire, eng::Node2D)
public:
    ParticlesFire() : eng::Node2D("ParticlesFire") {}

    void Init();
    void Over();
    /// The fire sprite's report that an animation has completed.
    void OnAnimationCompleted();

    eng::SkeletonSprite* GetFireSprite() const { return fireSprite_.Get(); }

protected:
    void OnReady() override;

private:
    eng::Weak<eng::SkeletonSprite> fireSprite_;
    bool running_ = false;
};

}  // namespace game
