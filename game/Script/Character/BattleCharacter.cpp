/*
 * Gives a fighter on the field its camp, damage, status effects, shader effects, sun refunds,
 * removal and drawing. Outside calls such as Hurt, Icetrap or Charm change the state, and Step
 * turns that state into animation speed, ground height, shadow, body position and material flags.
 * processMode gates damage, freezing, butter, slowing and flattening, while destroyed_ and
 * destroying_ keep a character from being removed twice. OnReady must have run first, because it
 * makes the instance, the timers and the saved shadow pose that the other methods read.
 */
#include "game/Script/Character/BattleCharacter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Prefab/Battle/BattleSun/BattleSun.h"
#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"
#include "game/Script/Component/BodyMoveComponent.h"
#include "game/Script/Sprite/ShaderMaterial.h"

namespace game {

ENG_REGISTER(game::BattleCharacter, "BattleCharacter") {
    ENG_PROP(z);
    ENG_PROP(sunRecycle);
    ENG_PROP(levelComponent);
    ENG_PROP(characterName);
    ENG_PROP(spriteGroup);
    ENG_PROP(spriteShadow);
    ENG_PROP(spriteButter);
    ENG_PROP(spriteIcetrap);
    ENG_PROP(camp);
    ENG_PROP(config);
    ENG_PROP(ashScene);
    ENG_PROP(gridPos);
    ENG_PROP(hitAudio);
    ENG_PROP(breakPartList);
    ENG_PROP(dieGameOver);
    ENG_PROP(processMode);
    ENG_PROP(zCell);
    ENG_PROP(shadowSavePos);
    ENG_PROP(shadowSaveScale);
    ENG_PROP(charm);
    ENG_PROP(mimling);
    ENG_PROP(bodyScaleInit);
    ENG_PROP(bodyScaleGet);
    ENG_PROP(animeScaleInit);
    ENG_PROP(animeScale);
    ENG_PROP(spriteScale);
    ENG_PROP(cover);
    ENG_PROP(instance);
    ENG_PROP(currentEatCharacter);
    ENG_PROP(spriteScaleRemember);
    ENG_METHOD(MimlingSet);
    ENG_METHOD(Charm);
    ENG_METHOD(Icetrap, 0.0);
    ENG_METHOD(Stop);
    ENG_METHOD(Back);
    ENG_METHOD(Butter);
    ENG_METHOD(SpeedDown);
    ENG_METHOD(CoverSet);
    ENG_METHOD(SetGridPos);
    ENG_METHOD(Destroy);
    ENG_METHOD(FlaterDestroy);
    ENG_METHOD(AshDestroy);
    ENG_METHOD(CreateSun, -1.0, eng::Vec2{}, eng::Vec2{25.0, 15.0});
    ENG_METHOD(Recycle, true);
    ENG_METHOD(Rise);
    ENG_METHOD(SurfacePosSet);
    ENG_METHOD(LevelSet);
    ENG_METHOD(LevelAdd);
    ENG_METHOD(LevelDown);
}

namespace {

// Where a field's off-field rule applies, in screen pixels.
constexpr double kFieldLeft = 0.0;
constexpr double kFieldRight = 1600.0;
constexpr double kFieldTop = -200.0;
constexpr double kFieldBottom = 800.0;

// A cell-array coordinate: -1 addresses the off-field last column or row.
int CellIndex(double v) {
    // Floor, not truncation, so -0.5 becomes -1 as well and 2.7 becomes 2. Anything below -1 stays
    // negative and is turned away by InCellArray.
    int i = static_cast<int>(std::floor(v));
    return i == -1 ? BattleManagerControl::kCellArraySize - 1 : i;
}

bool InCellArray(int i) {
    return i >= 0 && i < BattleManagerControl::kCellArraySize;
}

void SetFlag(eng::Material& material, std::string_view name, bool on) {
    // A parameter that is absent or not a bool is written as well, so the first call establishes
    // it.
    const eng::Value* now = material.Find(name);
    if (now && now->IsBool() && now->AsBool() == on) return;
    material.Set(name, on);
}

}  // namespace

BattleManager* BattleCharacter::Battle() const {
    return context_.Battle(GetTree());
}

BattleManagerControl* BattleCharacter::Control() const {
    return context_.Control(GetTree());
}

ObjectManager* BattleCharacter::Pools() const {
    return context_.Pools(GetTree());
}

AudioManager* BattleCharacter::Audio() const {
    return context_.Audio(GetTree());
}

void BattleCharacter::OnReady() {
    context_.Resolve(GetTree());
    JoinGroups();
    if (eng::CanvasGroup* group = spriteGroup.Get()) {
        // The loaded material is copied into the group's own one, because SetShader and SetFlag
        // later write values there that belong to this character alone.
        if (auto material = eng::ResourceLoader::Load<ShaderMaterial>(kMaterialPath))
            material->CopyTo(group->material);
    } else {
        eng::LogLine("character '" + GetName() + "': field 'spriteGroup' is required");
    }
    breakPartDictionary.clear();
    for (const auto& part : breakPartList)
        if (part) breakPartDictionary[part->name] = part;
    Init(config);
    // An ice sprite set in the scene is kept; otherwise one is made, hidden until Step finds the
    // character frozen.
    if (!spriteIcetrap.Get()) {
        auto* ice = Make<eng::Sprite2D>("SpriteIcetrap");
        ice->SetTexturePath(kIcetrapTexture);
        ice->Hide();
        spriteIcetrap = ice;
    }
    MakeTimers();
    if (eng::Node2D* shadow = spriteShadow.Get()) {
        // StepDrawing works out the shadow from this saved pose each time, so offsets and scaling
        // do not add up over the frames.
        shadowSavePos = shadow->position;
        shadowSaveScale = shadow->scale;
    }
}

void BattleCharacter::MakeTimers() {
    status.MakeTimers(this);
    frazeTimer->timeout.Connect(this, [this] { OnFrazeTimeout(); });
    backTimer->timeout.Connect(this, [this] { OnBackTimeout(); });
}

void BattleCharacter::Init(std::shared_ptr<CharacterConfig> characterConfig) {
    config = std::move(characterConfig);
    instance = std::make_shared<CharacterInstance>();
    if (!config) eng::LogLine("character '" + GetName() + "': field 'config' is required");
}

bool BattleCharacter::CheckCampTarge(const BattleCharacter* character) const {
    return character && character->camp != camp;
}

double BattleCharacter::Hurt(double num, const HurtShot* projectileConfig, bool isAoeTarget) {
    // A character that is rising or otherwise not in DEFAULT mode takes nothing, and does not
    // flash or sound either.
    if (processMode != PROCESS::DEFAULT || !instance) return 0.0;
    // Bright starts a new tween without stopping an earlier one; left running, both would write
    // brightStrength.
    if (brightTween) brightTween->Kill();
    Bright();
    if (!isAoeTarget && hitAudio)
        if (AudioManager* audio = Audio()) audio->AudioPlay(hitAudio, "Sfx");
    if (projectileConfig && projectileConfig->fire) {
        // Fire thaws at once: no ice break, and no slow that was to follow the freeze.
        status.Thaw();
    }
    return instance->HpDecrease(num, projectileConfig, isAoeTarget);
}

void BattleCharacter::MimlingSet() {
    mimling = true;
}

void BattleCharacter::Charm() {
    if (!instance || !instance->canControl || !instance->canCharm) return;
    // Turning the facing and swapping the camp make it fight for the other side: CheckCampTarge
    // compares camps, so former allies become targets. A camp other than PLANT or ZOMBIE is left
    // as it is.
    scale.x = -scale.x;
    charm = true;
    if (camp == CAMP::PLANT)
        camp = CAMP::ZOMBIE;
    else if (camp == CAMP::ZOMBIE)
        camp = CAMP::PLANT;
}

bool BattleCharacter::AcceptsStatus(bool permission) const {
    return processMode == PROCESS::DEFAULT && instance && instance->canControl && permission;
}

void BattleCharacter::Icetrap(double time, double speedDownTime) {
    // The argument is evaluated before AcceptsStatus tests instance, so it needs its own null
    // check.
    if (!AcceptsStatus(instance && instance->canFraze)) return;
    status.Freeze(time, speedDownTime);
}

void BattleCharacter::OnFrazeTimeout() {
    PoolTake(kIcetrapScene, this, GetGlobalPosition());
    // Slows that were to follow the freeze go through SpeedDown, so they are refused if the
    // character no longer accepts them.
    for (double time : status.TakeFollowingSlows()) SpeedDown(time);
}

void BattleCharacter::Stop(double time) {
    status.Stop(time);
}

void BattleCharacter::Back(double time) {
    spriteScaleRemember = spriteScale;
    scale.x = -scale.x;
    status.Back(time);
}

// Three calls, for example, mirror the body three times and are undone by three more flips.
void BattleCharacter::OnBackTimeout() {
    // Every call made since the last time-out is undone now, so the facing ends as before the first.
    for (int turns = status.TakeTurnsToUndo(); turns > 0; --turns) {
        spriteScale = spriteScaleRemember;
        scale.x = -scale.x;
    }
}

void BattleCharacter::Butter(double time) {
    if (!AcceptsStatus(instance && instance->canButter)) return;
    status.Butter(time);
}

void BattleCharacter::SpeedDown(double time) {
    if (!AcceptsStatus(instance && instance->canSpeedDown)) return;
    status.SpeedDown(time);
}

void BattleCharacter::CoverSet(bool open) {
    if (!instance || !instance->canCover) return;
    cover = open;
    SetShader("cover", open);
}

void BattleCharacter::SetShader(const std::string& name, const eng::Value& value) {
    if (eng::CanvasGroup* group = spriteGroup.Get()) group->SetShaderParameter(name, value);
}

std::shared_ptr<eng::Tween> BattleCharacter::Bright(double init, double delay, double duration) {
    SetShader("brightStrength", init);
    if (!IsInsideTree()) return nullptr;
    brightTween = CreateTween();
    if (delay > 0.0) brightTween->TweenInterval(delay);
    brightTween->TweenMethod([this](const eng::Value& v) { SetShader("brightStrength", v); }, init, 0.0,
                             duration);
    return brightTween;
}

void BattleCharacter::PlayLimbsPop() {
    auto sound = eng::AudioStream::Load(kLimbsPopSound);
    if (AudioManager* audio = Audio()) audio->AudioPlay(sound, "Sfx");
}

void BattleCharacter::BreakPartCreate(const std::string& breakPartName, eng::Node2D* posNode,
                                      eng::Vec2 initVelocity) {
    auto it = breakPartDictionary.find(breakPartName);
    if (it == breakPartDictionary.end() || !it->second) return;
    PlayLimbsPop();
    // The pop is heard for every known part, but only the DROP kind throws a piece.
    if (it->second->anime != BreakPartConfig::ANIMETYPE::DROP) return;
    auto scene = eng::ResourceLoader::LoadScene(kBreakPartDropScene);
    // No Init through the pool here, as the piece gets its own Init with arguments below, after
    // its scale is set.
    auto* drop = dynamic_cast<BreakPartDrop*>(PoolTake(scene, GetParent(), SpriteGroupGlobal(), false));
    if (!drop) return;
    drop->scale = {bodyScaleGet, bodyScaleGet};
    drop->Init(it->second, posNode, SpriteGroupGlobal().y, initVelocity);
}

void BattleCharacter::SetGridPos(eng::Vec2 pos) {
    gridPos = pos;
}

void BattleCharacter::Destroy() {
    if (destroyed_) return;
    // Set before OnDestroy, so a Destroy call arriving from within it returns at once.
    destroyed_ = true;
    OnDestroy();
}

void BattleCharacter::OnDestroy() {
    if (dieGameOver)
        if (BattleManagerControl* control = Control()) control->BattleFail();
    QueueFree();
}

eng::Task BattleCharacter::DestroyAfter(double seconds) {
    // A tree timer, so the wait runs while the node itself is switched off; gone with the node.
    co_await eng::Wait(seconds);
    // If the character was destroyed by another route during the wait, Destroy ignores this call.
    Destroy();
}

void BattleCharacter::FlaterDestroy() {
    if (processMode != PROCESS::DEFAULT || destroying_ || destroyed_) return;
    destroying_ = true;
    if (eng::CanvasGroup* group = spriteGroup.Get()) {
        // The squash lasts because processing is switched off below; StepDrawing would otherwise
        // set the group's scale back in the next step.
        group->scale.y = 0.2;
        group->position.y += 10.0;
    }
    if (instance) {
        instance->die = true;
        instance->nearDie = true;
    }
    SetProcessMode(eng::ProcessMode::Disabled);
    StartTask(DestroyAfter(1.0));
}

void BattleCharacter::AshDestroy() {
    if (destroying_ || destroyed_) return;
    if (!instance || !instance->canAsh) {
        Destroy();
        return;
    }
    instance->die = true;
    instance->nearDie = true;
    // With an ash scene the remains are a separate node and the character can go at once. Without
    // one, the character itself is shown as ash for a second.
    if (ashScene) {
        if (auto* ash = dynamic_cast<eng::Node2D*>(PoolTake(ashScene, GetParent(), SpriteGroupGlobal())))
            ash->scale = scale;
        Destroy();
        return;
    }
    destroying_ = true;
    SetProcessMode(eng::ProcessMode::Disabled);
    SetShader("ash", true);
    StartTask(DestroyAfter(1.0));
}

void BattleCharacter::CreateSun(double num, double once, eng::Vec2 posOffset, eng::Vec2 offset) {
    // An infinite num would never count down in the loop below, and a piece size of 0 or less
    // would not end it either.
    if (!std::isfinite(num) || !std::isfinite(once)) return;
    // A num of 60 gives one piece of 60, 10 gives a size of 25 and so a single remainder of 10,
    // and 2500 gives 1000, 1000 and 500 at delays 0, 0.2 and 0.4.
    if (once == -1.0) once = std::clamp(num, 25.0, 1000.0);
    if (once <= 0.0) return;
    double delay = 0.0;
    while (num >= once) {
        SpillSunPiece(once, delay, posOffset, offset);
        num -= once;
        delay += 0.2;
    }
    if (num > 0.0) SpillSunPiece(num, delay, posOffset, offset);
}

void BattleCharacter::SpillSunPiece(double worth, double delay, eng::Vec2 posOffset, eng::Vec2 offset) {
    BattleManager* battle = Battle();
    eng::SceneTree* tree = GetTree();
    if (!battle || !tree) return;
    eng::Random& random = tree->GetRandom();
    eng::Vec2 jitter{random.RandfRange(-offset.x, offset.x), random.RandfRange(-offset.y, offset.y)};
    BattleSun* sun = battle->CreateSun(worth, SpriteGroupGlobal() + posOffset + jitter, delay);
    if (!sun) return;
    // Thrown up and falling back; the sun stops after 1 s and fades 16 s after it shows.
    eng::Vec2 velocity{random.RandfRange(-30.0, 30.0), -200.0};
    if (BodyMoveComponent* mover = sun->bodyMoveComponent.Get()) {
        mover->SetVelocity(velocity);
        // Against the upward 200 this peaks after 0.5 s, about 50 px up, and brings the sun back
        // to its starting height after 1 s, just when it stops.
        mover->SetGravity(400.0);
    }
    sun->MoveStopTime(1.0);
    sun->DieDownTime(16.0);
}

void BattleCharacter::Recycle(double percentage, bool destroy) {
    // Sun is paid once: a character already destroyed, or on its way out, returns nothing.
    if (destroyed_ || destroying_) return;
    // Paid in pieces of 50 before the removal: 125 sun becomes 50, 50 and 25.
    CreateSun(sunRecycle * percentage, 50.0);
    if (destroy) Destroy();
}

void BattleCharacter::Rise(double duration) {
    // While this mode lasts, Hurt, FlaterDestroy and the effects that ask AcceptsStatus are all
    // refused. The callback at the end of the tween lifts it.
    processMode = PROCESS::INVINCIBLE;
    if (riseTween) riseTween->Kill();
    PoolTake(kRiseDirtScene, this, GetGlobalPosition());
    SetShader("surfacePos", 0.75);
    if (!IsInsideTree()) return;
    riseTween = CreateTween();
    riseTween->TweenMethod([this](const eng::Value& v) { SetShader("surfacePos", v); }, 0.75, 1.0, duration);
    riseTween->TweenCallback([this] {
        riseTween = nullptr;
        processMode = ModeAfterRise();
    });
}

void BattleCharacter::SurfacePosSet(double height) {
    SetShader("surfacePos", height);
}

CharacterLevel* BattleCharacter::GetLevel() const {
    return dynamic_cast<CharacterLevel*>(levelComponent.Get());
}

void BattleCharacter::LevelSet(int level) {
    if (CharacterLevel* component = GetLevel()) component->LevelSet(level);
}

void BattleCharacter::LevelAdd(int num) {
    if (CharacterLevel* component = GetLevel()) component->LevelAdd(num);
}

void BattleCharacter::LevelDown(int num) {
    if (CharacterLevel* component = GetLevel()) component->LevelDown(num);
}

eng::Vec2 BattleCharacter::SpriteGroupGlobal() const {
    eng::CanvasGroup* group = spriteGroup.Get();
    return group ? group->GetGlobalPosition() : GetGlobalPosition();
}

eng::Node* BattleCharacter::PoolTake(const std::string& scenePath, eng::Node* parent, eng::Vec2 globalPos) {
    return PoolTake(eng::ResourceLoader::LoadScene(scenePath), parent, globalPos);
}

eng::Node* BattleCharacter::PoolTake(const std::shared_ptr<eng::PackedScene>& scene, eng::Node* parent,
                                     eng::Vec2 globalPos, bool callInit) {
    ObjectManager* pools = Pools();
    if (!scene || !pools || !parent) return nullptr;
    eng::Node* node = pools->PoolPop(scene, parent);
    // Placed before Init is called, so Init already finds the node at its final position.
    if (auto* placed = dynamic_cast<eng::Node2D*>(node)) placed->SetGlobalPosition(globalPos);
    if (node && callInit) node->CallIfPresent("Init");
    return node;
}

void BattleCharacter::Process(double delta) {
    Step(Battle(), delta);
}

void BattleCharacter::Step(BattleManager* battle, double delta) {
    // Body scale and speed start again from their initial values each step, so no factor from the
    // last frame carries over.
    bodyScaleGet = bodyScaleInit;
    double speed = animeScaleInit;
    ApplyLevelScales(battle, speed);

    bool cold = false;
    // Halving comes before the effects that stop the animation, so a full stop wins whatever the
    // order in which they were applied: 1.2 becomes 0.6 when slowed and 0 when frozen as well.
    if (instance && instance->canSpeedDown && status.Slowed()) {
        cold = true;
        speed *= 0.5;
    }
    if (instance && instance->canFraze) {
        bool frozen = status.Frozen();
        // Visibility follows the status in every step, so the ice also disappears by itself when
        // the freeze ends.
        if (eng::CanvasItem* ice = spriteIcetrap.Get()) ice->SetVisible(frozen);
        if (frozen) {
            cold = true;
            speed = 0.0;
        }
    }
    if (instance && instance->canButter) {
        bool buttered = status.Buttered();
        if (eng::CanvasItem* butter = spriteButter.Get()) butter->SetVisible(buttered);
        if (buttered) speed = 0.0;
    }
    if (status.Stopped()) speed = 0.0;
    if (riseTween && riseTween->IsValid()) speed = 0.0;
    animeScale = std::clamp(speed, 0.0, 1000.0);

    StepGroundHeight(battle, delta);
    StepDrawing(cold);

    if (battle && battle->battleStart && LeavesOffField()) {
        eng::Vec2 p = GetGlobalPosition();
        if (p.x < kFieldLeft || p.x > kFieldRight || p.y < kFieldTop || p.y > kFieldBottom) Destroy();
    }
}

void BattleCharacter::StepGroundHeight(BattleManager* battle, double delta) {
    // -1 in both coordinates means no cell, so the height is left alone.
    if (gridPos.x == -1.0 && gridPos.y == -1.0) return;
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (!control) return;
    eng::Vec2 num = control->GetGridNum();
    if (gridPos.x > num.x - 1 || gridPos.y > num.y - 1) return;
    int column = CellIndex(gridPos.x);
    int row = CellIndex(gridPos.y);
    if (!InCellArray(column) || !InCellArray(row)) return;
    double target = control->GetCellZ(column, row);
    if (IsZombieBody() && control->GetCellCharacterLadder(column, row)) {
        // A laddered plant facing the way the zombie faces is climbed over.
        BattleCharacter* first = control->GetCellEatFirst(column, row);
        if (first && first->scale.x == scale.x) target += 50.0;
    }
    // Eases towards the target by the fraction delta of the gap: a gap of 50 closes by 5 in a step
    // of 0.1 s. The cap at 1 keeps a long frame from overshooting.
    zCell += (target - zCell) * std::min(1.0, delta);
}

void BattleCharacter::StepDrawing(bool cold) {
    eng::CanvasGroup* group = spriteGroup.Get();
    if (eng::Node2D* shadow = spriteShadow.Get()) {
        double groupScaleY = group ? group->scale.y : 1.0;
        shadow->scale = shadowSaveScale * bodyScaleGet;
        // The shadow follows the ground height zCell but not z, so a body lifted by z parts from
        // it. A group scale of 0.5 raises it by a further 10 px.
        shadow->position.y = shadowSavePos.y - zCell - (1.0 - groupScaleY) * 20.0;
    }
    if (!group) return;
    group->scale = {bodyScaleGet, bodyScaleGet};
    if (group->GetParent() == this) {
        // The group's global transform settles this character's on the way: one walk up the tree
        // does what reading both and setting the group's global position would do in three.
        uint64_t stamp;
        eng::Transform2D global = group->CachedGlobalTransform(stamp);
        const eng::Transform2D& own = LastGlobalTransform();
        // Only the height is replaced: at y 300 with z 20 and zCell 10 the group is put at y 270,
        // keeping its x, turn and scale.
        global.origin.y = own.origin.y - z - zCell;
        group->SetTransform(own.AffineInverse() * global);
    } else {
        // With another parent in between, this character's inverse would not give the group's
        // local transform, so the global position is set instead.
        eng::Vec2 global = group->GetGlobalPosition();
        group->SetGlobalPosition({global.x, GetGlobalPosition().y - z - zCell});
    }
    // Written only when they change: the flags hold still for most of a character's life.
    SetFlag(group->material, "cold", cold);
    SetFlag(group->material, "charm", charm);
    SetFlag(group->material, "mimling", mimling);
}

}  // namespace game
