#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/CollisionShape2D.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Tween.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Projectile/ProjectileSingleConfig.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

class BattleManager;

/// Every shot on the field: straight, lobbed, homing, rolling from lane to lane or coming back. What
/// it looks like, how it moves and what it does on a strike come from its ProjectileSingleConfig.
///
/// A pooled object. The taker (a fire component) pops it from the pool, places it, sets
/// `rememberPos`, `gridPos.y` (the lane), `fireEveryLine` and, for a lob, `missileTarget`, then calls
/// Init. The shot flies by itself, strikes through its `HitArea`, runs its configuration's events on
/// what it strikes, splashes, and hands itself back to the pool 0.1 s after it ends.
class BattleProjectile : public eng::Node2D {
    ENG_CLASS(BattleProjectile, eng::Node2D)
public:
    using CAMP = game::CAMP;
    static constexpr double kReturnDelay = 0.1;
    static constexpr double kAoeSizeDelay = 0.01;
    static constexpr double kBoundRight = 1200.0;
    static constexpr double kBoundTop = -200.0;
    static constexpr double kBoundBottom = 800.0;
    static constexpr int kEndlessPenetrate = 1000000;

    BattleProjectile() : eng::Node2D("BattleProjectile") {}

    std::shared_ptr<ProjectileSingleConfig> config;
    eng::Weak<BattleCharacter> fireCharacter;
    CAMP camp = CAMP::ALL;
    int penetrateNum = 0;
    std::vector<eng::Weak<BattleCharacter>> penetrateList;
    bool trackReady = false;
    eng::Weak<BattleCharacter> trackTarget;
    /// The lob's target, set by the shooter before Init; kept across uses.
    eng::Weak<BattleCharacter> missileTarget;
    eng::Vec2 missileTargePos{};
    double missileLong = 0.0;
    /// Launch position, set by the shooter before Init.
    eng::Vec2 rememberPos{};
    /// Pixels per second.
    eng::Vec2 velocity{};
    /// Length of the velocity given at the last Set (the homing speed).
    double speed = 0.0;
    int bowlingSaveLine = -1;
    std::vector<eng::Weak<BattleCharacter>> bowlingList;
    /// Flying height above the ground; kept across uses.
    double z = 0.0;
    /// x: the column under the sprite, every frame; y: the lane, set by the shooter.
    eng::Vec2 gridPos{-1.0, -1.0};
    bool fireEveryLine = false;
    bool hitOver = false;
    std::vector<eng::Weak<eng::Node>> changeNodeList;
    std::shared_ptr<eng::Tween> boomerangTween;

    /// Back to the first state of a use, then Set. The height is passed negated (z = -height); a
    /// height or shadow height left out keeps the previous one (a shot made at a given position).
    void Init(BattleCharacter* shooter, CAMP shotCamp, std::shared_ptr<ProjectileSingleConfig> shotConfig,
              eng::Vec2 shotVelocity, std::optional<double> height = std::nullopt,
              std::optional<double> shadowHeight = std::nullopt);
    /// Applies a configuration (Init and Change).
    void Set(BattleCharacter* shooter, CAMP shotCamp, std::shared_ptr<ProjectileSingleConfig> shotConfig,
             eng::Vec2 shotVelocity, std::optional<double> height = std::nullopt,
             std::optional<double> shadowHeight = std::nullopt);
    /// A change component swaps the configuration in flight, at most once per component.
    void Change(std::shared_ptr<ProjectileSingleConfig> shotConfig, eng::Node* changeNode);
    /// The hit area's report of an entering area.
    void CheckCollection(eng::Area2D* area);
    /// Strikes the character owning area when the rules allow.
    void Collection(eng::Area2D* area, bool isAoeCheck = false);
    /// A strike on character, or ground contact when it is none.
    void Hit(BattleCharacter* character, bool isAoeCheck = false);
    /// The splash sound (one voice per configuration name) and the pooled splash scene.
    void ParticlesCreate();
    void EventExecute(BattleCharacter* target, bool isAoeTarget = false);
    /// Ends the shot: hidden at (0, 0), back in the pool 0.1 s later.
    void Over();

    eng::Sprite2D* GetProjectileSprite() const { return sprite_.Get(); }
    eng::Node2D* GetShadowSprite() const { return shadow_.Get(); }
    eng::Node2D* GetFollowNode() const { return followNode_.Get(); }
    eng::Area2D* GetHitArea() const { return hitArea_.Get(); }
    eng::Area2D* GetAoeArea() const { return aoeArea_.Get(); }
    /// The instance of the configuration's projectileScene, if any.
    eng::Node* GetLookInstance() const { return look_.Get(); }

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    BattleManager* Battle() const;
    void StepTimers(double delta);
    /// True when the shot hit the ground this frame.
    bool StepGround(BattleManager* battle);
    void StepTrack();
    /// True when the lob landed this frame.
    bool StepArc();
    void StepBowling();
    void SetLooks(const ProjectileSingleConfig& shotConfig);
    void SizeAoe();
    /// Runs Collection on every area overlapping the splash area as the sweep began, skipping
    /// `skip` and areas freed or switched off since.
    void Sweep(BattleCharacter* skip);
    void HitPenetrating(BattleCharacter* character, bool isAoeCheck);
    void HitBowling(BattleCharacter* character, bool isAoeCheck);
    void EndPlain(BattleCharacter* skip);
    int LastLane() const;

    eng::Weak<eng::Sprite2D> sprite_;
    eng::Weak<eng::Node2D> shadow_;
    eng::Weak<eng::Node2D> followNode_;
    eng::Weak<eng::Area2D> hitArea_;
    eng::Weak<eng::Area2D> aoeArea_;
    eng::Weak<eng::CollisionShape2D> aoeShape_;
    eng::Weak<eng::Node> look_;
    std::shared_ptr<eng::PackedScene> lookScene_;
    std::vector<std::shared_ptr<eng::PackedScene>> followScenes_;
    mutable eng::Weak<BattleManager> battle_;

    // The one-shot waits of the current use; Init clears them, so a wait never acts on a later use.
    double trackLeft_ = -1.0;
    double aoeSizeLeft_ = -1.0;
    double returnLeft_ = -1.0;
    /// A lob that has no way to reach its aim point falls from where it is.
    bool arcPassed_ = false;
    /// The sprite left the shot's origin (a lob raises it); only the shot itself moves it.
    bool spriteLifted_ = false;

    std::vector<eng::Area2D*> overlapScratch_;
    std::vector<eng::Weak<eng::Area2D>> sweepScratch_;
    bool sweeping_ = false;
};

}  // namespace game
