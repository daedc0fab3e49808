#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/Skin.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Handle.h"
#include "engine/scene/Task.h"
#include "game/Script/Character/BattleZombie.h"

namespace eng {
class AnimationState;
class Area2D;
class SkeletonSprite;
class SlotFollower;
class StateChart;
class TrackEntry;
}  // namespace eng

namespace game {

class DpsEatComponent;
class GroundMoveComponent;
class RigBoneNodeArmorDrop;
class RigBoneNodeShake;

/// The plain walking zombie, and the pattern the other zombies repeat: it walks by root motion,
/// eats what its mouth meets, sheds its arm, head and armour as its hit points fall, and dies,
/// fading out after its death animation. Zombies built on it override SkinInit and SkinRefresh.
class ZombieNormal : public BattleZombie {
    ENG_CLASS(ZombieNormal, BattleZombie)
public:
    /// The body's look: plain, carrying a flag, or with a plant in place of its head (no tongue,
    /// the head is never dropped).
    enum class ZOMBIETYPE { NORMAL = 0, FLAG = 1, PLANT = 2 };
    ENG_MEMBER_ENUM(ZOMBIETYPE, NORMAL, FLAG, PLANT)

    static constexpr const char* kFallingSound = "Assets/Audio/Effect/Zombie/Falling/Falling";
    /// Seconds of the walk state before the feet start carrying the body.
    static constexpr double kWalkStartDelay = 0.2;
    static constexpr double kFadeTime = 0.2;

    ZombieNormal() { SetName("ZombieNormal"); }

    ZOMBIETYPE modeType = ZOMBIETYPE::NORMAL;
    /// Drawn when ready (0 or 1): "Idle1" or "Idle2", "Walk1" or "Walk2", and the tongue.
    int idleAnime = -1;
    int walkAnime = -1;
    int dressTongue = 0;

    /// Builds the composite skins, then refreshes the skin.
    virtual void SkinInit();
    /// Rebuilds the body's skin from the body break stage and the armour worn.
    virtual void SkinRefresh();

    void BreakPoint(int stage);
    void ArmorBreakPoint(const std::string& name, int stage);
    void ArmorBreak(const std::string& name);
    void ArmorHurt(const std::string& name, double num);
    void DieSet();

    void Idle() override;
    void Walk();

    void IdleEntered();
    void IdleProcessing(double delta);
    void WalkEntered();
    void WalkProcessing(double delta);
    void WalkExited();
    void EatEntered();
    void EatProcessing(double delta);
    void EatExited();
    void DieEntered();
    void DieProcessing(double delta);

    /// The body skeleton's report that an animation completed.
    void AnimeCompleted(eng::SkeletonSprite* sprite, eng::AnimationState* state,
                        std::shared_ptr<eng::TrackEntry> entry);

    /// A composite skin built by SkinInit, or null.
    std::shared_ptr<const eng::Skin> Composite(const std::string& name) const;

    eng::SkeletonSprite* GetBodySprite() const { return bodySprite_.Get(); }
    eng::StateChart* GetStateChart() const { return stateChart_.Get(); }
    eng::Area2D* GetCollectionArea() const { return collectionArea_.Get(); }
    GroundMoveComponent* GetGroundMove() const { return groundMove_.Get(); }
    DpsEatComponent* GetDpsEat() const { return dpsEat_.Get(); }
    eng::SlotFollower* GetHeadRigSlotNode() const { return headRigSlotNode_.Get(); }
    eng::SlotFollower* GetArmRigSlotNode() const { return armRigSlotNode_.Get(); }
    RigBoneNodeArmorDrop* GetConeRigBoneNode() const { return coneRigBoneNode_.Get(); }
    RigBoneNodeArmorDrop* GetBucketRigBoneNode() const { return bucketRigBoneNode_.Get(); }
    RigBoneNodeArmorDrop* GetScreendoorRigBoneNode() const { return screendoorRigBoneNode_.Get(); }
    RigBoneNodeShake* GetScreendoorRigBoneNodeShake() const { return screendoorRigBoneNodeShake_.Get(); }

    void Process(double delta) override;

protected:
    void OnReady() override;

    /// Stores the union of the body skeleton's named skins, in order, as a composite of that name.
    void MakeComposite(const std::string& name, std::initializer_list<const char*> parts);
    /// Adds the body skeleton's skin of that name to skin (nothing when it has none).
    void AddNamedSkin(eng::Skin& skin, const std::string& name) const;
    void AddComposite(eng::Skin& skin, const std::string& name) const;
    void SendChart(const char* event);
    /// The body's animation time scale for this frame.
    void SetBodyTimeScale(double scale);

private:
    void FindNodes();
    void Connect();
    /// Plays the looping animation from a random point of its loop.
    void PlayLoopAtRandom(const std::string& name);
    void DropArmor(RigBoneNodeArmorDrop* node, eng::Vec2 offset, double angle);
    eng::Task WalkStart();
    eng::Task ArmorFall(eng::Weak<RigBoneNodeArmorDrop> node, eng::Vec2 offset, double angle);
    eng::Task FallingSound(double wait);
    void FadeAndDestroy();
    /// Switches the door's shake on while a door is held and the zombie is not eating.
    void UpdateShake();

    std::unordered_map<std::string, std::shared_ptr<eng::Skin>> composites_;
    eng::Weak<eng::SkeletonSprite> bodySprite_;
    eng::Weak<eng::Area2D> collectionArea_;
    eng::Weak<eng::SlotFollower> headRigSlotNode_;
    eng::Weak<eng::SlotFollower> armRigSlotNode_;
    eng::Weak<RigBoneNodeArmorDrop> coneRigBoneNode_;
    eng::Weak<RigBoneNodeArmorDrop> bucketRigBoneNode_;
    eng::Weak<RigBoneNodeArmorDrop> screendoorRigBoneNode_;
    eng::Weak<RigBoneNodeShake> screendoorRigBoneNodeShake_;
    eng::Weak<GroundMoveComponent> groundMove_;
    eng::Weak<DpsEatComponent> dpsEat_;
    eng::Weak<eng::StateChart> stateChart_;
    /// Counts entries into Walk, so a delayed start belongs to the entry that made it.
    int walkEntry_ = 0;
    bool eating_ = false;
    bool fading_ = false;
};

}  // namespace game
