#pragma once
#include <memory>
#include <string>

#include "game/Prefab/Character/Plant/HeadShooter/TunedHeadShooter.h"

namespace game {

/// A second head, "HeadBackSprite", fires backwards through "FireConponentBack": each volley is
/// one front pea (timed below an interval of 0.5, else on the front "Fire" event) and two back
/// peas (timed 0.2T apart below 0.8, else on the back head's two "Fire" events). The plant's
/// interval is the front component's; the back one only makes the shots.
class SplitPea : public TunedHeadShooter {
    ENG_CLASS(SplitPea, TunedHeadShooter)
public:
    SplitPea() { SetName("SplitPea"); }

    void IdleEntered() override;
    void IdleProcessing(double delta) override;
    void FireEntered() override;
    void FireProcessing(double delta) override;
    /// One backward pea, then the fire sound.
    void ProjectileBackCreate();
    void _on_headback_sprite_animation_event(eng::SkeletonSprite* sprite, eng::AnimationState* state,
                                             std::shared_ptr<eng::TrackEntry> entry, std::string event);

    eng::SkeletonSprite* GetHeadBackSprite() const { return headBackSprite_.Get(); }

protected:
    void OnReady() override;
    bool TimedShots() const override { return true; }
    eng::Task Volley() override;

private:
    /// The back head's second puff of one Fire state.
    eng::Task BackReplay(int entry);

    eng::Weak<eng::SkeletonSprite> headBackSprite_;
    eng::Weak<FireConponent> fireBack_;
    int fireEntry_ = 0;
};

}  // namespace game
