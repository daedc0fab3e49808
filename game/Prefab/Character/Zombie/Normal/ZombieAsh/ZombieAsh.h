#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"

namespace eng {
class AnimationState;
class SkeletonSprite;
class TrackEntry;
}  // namespace eng

namespace game {

/// The burnt remains of a character, taken from the pool where it stood: they flicker ("Blink"),
/// crumble ("Ash") at a speed of their own, lie a while and go back to the pool.
class ZombieAsh : public eng::Node2D {
    ENG_CLASS(ZombieAsh, eng::Node2D)
public:
    /// Seconds the crumbled heap lies before it goes back to the pool.
    static constexpr double kLingerTime = 2.0;

    ZombieAsh() : eng::Node2D("ZombieAsh") {}

    /// Restarts the remains for another use.
    void Init();
    /// Back to the pool.
    void Over();
    /// The ash sprite's report that an animation completed: "Ash" has played through.
    void _on_ash_sprite_animation_completed(eng::SkeletonSprite* sprite, eng::AnimationState* state,
                                            std::shared_ptr<eng::TrackEntry> entry);

    eng::SkeletonSprite* GetAshSprite() const { return ashSprite_.Get(); }
    /// Whether the heap is lying out its last seconds.
    bool IsLingering() const { return lingerLeft_ >= 0.0; }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    void Start();

    eng::Weak<eng::SkeletonSprite> ashSprite_;
    /// Counted in the frame step, so the wait belongs to one use of the node; -1 while not lingering.
    double lingerLeft_ = -1.0;
    bool running_ = false;
};

}  // namespace game
