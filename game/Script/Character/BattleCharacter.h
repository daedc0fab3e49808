#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/Handle.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Sprite2D.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/Task.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/Core/CharacterTypes.h"
#include "game/Resource/Character/BreakPartConfig.h"
#include "game/Resource/Character/CharacterConfig.h"
#include "game/Script/Character/BattleContext.h"
#include "game/Script/Character/CharacterInstance.h"
#include "game/Script/Character/CharacterLevel.h"
#include "game/Script/Character/CharacterStatus.h"

namespace game {

class AudioManager;
class BattleManager;
class BattleManagerControl;
class ObjectManager;

/// What Hurt reads of the shot that lands: the hit-point model's traits, and whether the shot is of
/// the fire type (which ends freezing and slowing).
struct HurtShot : ShotTraits {
    bool fire = false;
};

/// Base of every character on the field: its designer fields, camp, own processing mode, grid
/// position, hit points, status timers, per-frame speed and drawing, and the operations the game
/// applies to characters.
class BattleCharacter : public eng::Node2D {
    ENG_CLASS(BattleCharacter, eng::Node2D)
public:
    using CAMP = game::CAMP;
    using PROCESS = game::PROCESS;
    using Kind = CharacterKind;

    static constexpr const char* kMaterialPath = "Assets/Shader/Character/Character";
    static constexpr const char* kBreakPartDropScene = "Prefab/Character/BreakPart/BreakPartDrop";
    static constexpr const char* kRiseDirtScene = "Prefab/Particles/Dirt/RiseDirt/RiseDirt";
    static constexpr const char* kIcetrapScene = "Prefab/Particles/Icetrap/Icetrap";
    static constexpr const char* kIcetrapTexture = "Assets/Texture/Character/Icetrap/Icetrap.png";
    static constexpr const char* kLimbsPopSound = "Assets/Audio/Effect/Zombie/LimbsPop.ogg";

    BattleCharacter() : eng::Node2D("BattleCharacter") {}

    // What the battle's queries and the mouths test of every candidate comes first, right after the
    // transform the same queries read: camp (set in the scene), processing mode, kind, grid position
    // (the lane) and hit-point instance.
    CAMP camp = CAMP::ALL;
    PROCESS processMode = PROCESS::DEFAULT;

protected:
    Kind kind_ = Kind::OTHER;

public:
    /// (column, row); (-1, -1) for none.
    eng::Vec2 gridPos{-1.0, -1.0};
    std::shared_ptr<CharacterInstance> instance;

    // Set in the scene.
    /// Own height above the ground (dropped from above, flying); raises the drawing.
    double z = 0.0;
    /// Sun that recycling returns.
    int sunRecycle = 0;
    /// The level component (a CharacterLevel); it registers itself here when it becomes ready.
    eng::Weak<eng::Node> levelComponent;
    /// Name by which the battle finds characters and packets check them.
    std::string characterName;
    /// Required: the drawing group with this character's own copy of the character material.
    eng::Weak<eng::CanvasGroup> spriteGroup;
    eng::Weak<eng::Node2D> spriteShadow;
    eng::Weak<eng::CanvasItem> spriteButter;
    /// Made from the ice overlay picture when the scene gives none.
    eng::Weak<eng::CanvasItem> spriteIcetrap;
    std::shared_ptr<CharacterConfig> config;
    std::shared_ptr<eng::PackedScene> ashScene;
    std::shared_ptr<eng::AudioStream> hitAudio;
    std::vector<std::shared_ptr<BreakPartConfig>> breakPartList;
    /// Destroying the character loses the battle.
    bool dieGameOver = false;

    // Run time.
    /// Ground height under the character, eased toward its cell's height.
    double zCell = 0.0;
    eng::Vec2 shadowSavePos{};
    eng::Vec2 shadowSaveScale{1.0, 1.0};
    std::unordered_map<std::string, std::shared_ptr<BreakPartConfig>> breakPartDictionary;
    /// The timed statuses; a status holds exactly while its timer runs.
    CharacterStatus status;
    /// The status timers under their old names, for callers that read them directly.
    eng::Weak<eng::Timer>& butterTimer = status.butterTimer;
    eng::Weak<eng::Timer>& speedDownTimer = status.speedDownTimer;
    eng::Weak<eng::Timer>& frazeTimer = status.frazeTimer;
    eng::Weak<eng::Timer>& stopTimer = status.stopTimer;
    eng::Weak<eng::Timer>& backTimer = status.backTimer;
    std::shared_ptr<eng::Tween> brightTween;
    std::shared_ptr<eng::Tween> riseTween;
    bool charm = false;
    /// Placed by the copying plant (drawn differently).
    bool mimling = false;
    double bodyScaleInit = 1.0;
    double bodyScaleGet = 1.0;
    double animeScaleInit = 1.0;
    /// Animation speed in effect this frame (0 to 1000); behaviours multiply their speeds by it.
    double animeScale = 1.0;
    /// Facing factor that walking behaviours multiply their motion by.
    double spriteScale = 1.0;
    bool cover = false;
    eng::Weak<BattleCharacter> currentEatCharacter;
    double spriteScaleRemember = 1.0;

    /// Stores the record and makes the hit-point instance (initialised by plants and zombies).
    virtual void Init(std::shared_ptr<CharacterConfig> characterConfig);
    bool CheckCampTarge(const BattleCharacter* character) const;
    /// The entry point of damage; yields the overflow beyond the body's hit points, 0 outside the
    /// DEFAULT mode.
    double Hurt(double num, const HurtShot* projectileConfig = nullptr, bool isAoeTarget = false);
    void MimlingSet();
    void Charm();
    void Icetrap(double time, double speedDownTime = 0.0);
    void Stop(double time);
    void Back(double time);
    void Butter(double time);
    void SpeedDown(double time);
    void CoverSet(bool open);
    /// The hit flash; the returned animation may be waited for.
    std::shared_ptr<eng::Tween> Bright(double init = 0.5, double delay = 0.0, double duration = 0.25);
    void BreakPartCreate(const std::string& breakPartName, eng::Node2D* posNode, eng::Vec2 initVelocity = {});
    void SetGridPos(eng::Vec2 pos);
    /// Runs the destruction once; the node is freed at the end of the frame.
    void Destroy();
    void FlaterDestroy();
    void AshDestroy();
    void CreateSun(double num, double once = -1.0, eng::Vec2 posOffset = {}, eng::Vec2 offset = {25.0, 15.0});
    void Recycle(double percentage, bool destroy = true);
    void Rise(double duration);
    void SurfacePosSet(double height);
    // Forwarded to the level component; nothing without one.
    void LevelSet(int level);
    void LevelAdd(int num);
    void LevelDown(int num);
    /// The level component, none when there is none (or it is not a CharacterLevel).
    CharacterLevel* GetLevel() const;

    Kind GetKind() const { return kind_; }

    /// Whether Destroy has run (the node is then gone at the end of the frame).
    bool IsDestroyed() const { return destroyed_; }
    /// Whether a squash or fire destruction is waiting out its second.
    bool IsDestroying() const { return destroying_; }

    void Process(double delta) override;

protected:
    void OnReady() override;
    /// The groups the character joins when it becomes ready.
    virtual void JoinGroups() {}
    /// The frame's step with the battle facade (none outside a battle) looked up once for all of it.
    void Step(BattleManager* battle, double delta);
    /// Applies the battle's level modifiers to this frame's speed and body scale.
    virtual void ApplyLevelScales(BattleManager* /*battle*/, double& /*speed*/) {}
    virtual bool IsZombieBody() const { return false; }
    /// Whether the off-field rule removes this character.
    virtual bool LeavesOffField() const { return false; }
    /// What Destroy does; subclasses extend it and end with their base's.
    virtual void OnDestroy();
    /// Called when a rise finishes; the mode it leaves.
    virtual PROCESS ModeAfterRise() const { return PROCESS::DEFAULT; }

    /// The battle facade, its registered control, the pools and the sound service, resolved when
    /// the character becomes ready.
    BattleManager* Battle() const;
    BattleManagerControl* Control() const;
    ObjectManager* Pools() const;
    AudioManager* Audio() const;
    /// Takes an instance of the scene from the pool under parent and calls its Init.
    eng::Node* PoolTake(const std::string& scenePath, eng::Node* parent, eng::Vec2 globalPos);
    eng::Node* PoolTake(const std::shared_ptr<eng::PackedScene>& scene, eng::Node* parent,
                        eng::Vec2 globalPos, bool callInit = true);
    void SetShader(const std::string& name, const eng::Value& value);
    /// Whether the status is allowed at all (processing mode and the instance's control flag).
    bool AcceptsStatus(bool permission) const;

private:
    void MakeTimers();
    void OnFrazeTimeout();
    void OnBackTimeout();
    void StepGroundHeight(BattleManager* battle, double delta);
    void StepDrawing(bool cold);
    void PlayLimbsPop();
    /// Pieces of sun go out 0.2 s apart, each thrown up from the sprite group.
    void SpillSunPiece(double worth, double delay, eng::Vec2 posOffset, eng::Vec2 offset);
    eng::Task DestroyAfter(double seconds);
    eng::Vec2 SpriteGroupGlobal() const;

    mutable BattleContext context_;

private:
    bool destroyed_ = false;
    bool destroying_ = false;
};

}  // namespace game
