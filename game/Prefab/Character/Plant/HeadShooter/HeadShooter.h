#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Task.h"
#include "game/Script/Character/BattlePlant.h"

namespace eng {
class AnimationState;
class AudioStream;
class SkeletonSprite;
class TrackEntry;
}  // namespace eng

namespace game {

class FireConponent;

/// A plant whose head fires along its lane while its body stays still: "BodySprite" plays its
/// own looping idle, "HeadSprite" plays "HeadIdle" in Idle and "HeadFire" in Fire, and the fire
/// component "FireConponent" says when a volley is due.
///
/// As it stands it is the plainest shooter: below an interval of 0.5 one timed shot (Lead() x T
/// after the ready signal, with the fire animation cut in at 0.4 s), from 0.5 on one shot on the
/// head's "Fire" event. T is the fire component's interval over `animeScale`, read as each wait
/// begins; a wait at speed 0 never ends, so that volley does not come. Members change the rules
/// through the virtual steps below.
class HeadShooter : public BattlePlant {
    ENG_CLASS(HeadShooter, BattlePlant)
public:
    static constexpr const char* kFireSound = "Assets/Audio/Effect/Fire/Fire";
    /// Where a fast plant's fire animation starts: its wind-up is skipped.
    static constexpr double kFireSeek = 0.4;
    static constexpr double kShotSpeed = 500.0;

    HeadShooter() { SetName("HeadShooter"); }

    // Chart states.
    virtual void IdleEntered();
    virtual void IdleProcessing(double delta);
    virtual void FireEntered();
    virtual void FireProcessing(double delta);
    /// The fire component's ready signal: the fire command, then the volley's timed shots.
    virtual void FireReady();
    /// Sends "FireToIdle".
    void FireOver();
    /// One volley: a shot from the fire component along the plant's facing, then the fire sound.
    virtual void ProjectileCreate();

    virtual void _on_head_sprite_animation_event(eng::SkeletonSprite* sprite, eng::AnimationState* state,
                                                 std::shared_ptr<eng::TrackEntry> entry, std::string event);
    virtual void _on_head_sprite_animation_completed(eng::SkeletonSprite* sprite, eng::AnimationState* state,
                                                     std::shared_ptr<eng::TrackEntry> entry);

    /// The fire component's interval: the plant's own when it exports one, else the scene's.
    double Interval() const;
    /// factor x T in seconds, infinite while the plant stands still.
    double WaitT(double factor) const;

    eng::SkeletonSprite* GetHeadSprite() const { return headSprite_.Get(); }
    eng::SkeletonSprite* GetBodySprite() const { return bodySprite_.Get(); }
    FireConponent* GetFireConponent() const { return fire_.Get(); }

protected:
    void OnReady() override;

    /// Whether a ready signal brings timed shots (started as Volley()).
    virtual bool TimedShots() const { return Interval() < 0.5; }
    /// Whether the head's "Fire" event makes a volley.
    virtual bool EventShots() const { return Interval() >= 0.5; }
    /// Whether entering Fire skips the fire animation's wind-up.
    virtual bool SeekFire() const { return Interval() < 0.5; }
    /// The head's animation speed in Fire, before `animeScale`.
    virtual double HeadFireScale() const { return 2.0; }
    /// The wait before the one timed shot, in T.
    virtual double Lead() const { return 0.25; }
    /// The timed shots of one ready signal.
    virtual eng::Task Volley();

    /// Plays the animation on the sprite's track 0; a fire animation that took is seeked when asked.
    static void PlayOn(eng::SkeletonSprite* sprite, const char* animation, bool loop, bool seek = false);
    /// In Idle a head keeps its idle in step with the body's.
    void FollowBody(eng::SkeletonSprite* head) const;
    /// A shot from the component with velocity mirrored by the plant's facing, in its current camp;
    /// none once the plant is destroyed.
    void Shoot(FireConponent* component, eng::Vec2 velocity, eng::Vec2 offset = {});
    void FireSound();
    /// Whether the animation now on the sprite's track 0 has that name.
    static bool Playing(eng::SkeletonSprite* sprite, const char* animation);

    eng::Weak<eng::SkeletonSprite> headSprite_;
    eng::Weak<eng::SkeletonSprite> bodySprite_;
    eng::Weak<FireConponent> fire_;

private:
    std::shared_ptr<eng::AudioStream> fireSound_;
};

}  // namespace game
