#include "game/Prefab/Projectile/BattleProjectile/BattleProjectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"
#include "game/Resource/Projectile/ProjectileEventConfig.h"

namespace game {

ENG_REGISTER(game::BattleProjectile, "BattleProjectile") {
    ENG_PROP(config);
    ENG_PROP(fireCharacter);
    ENG_PROP(camp);
    ENG_PROP(penetrateNum);
    ENG_PROP(trackReady);
    ENG_PROP(trackTarget);
    ENG_PROP(missileTarget);
    ENG_PROP(missileTargePos);
    ENG_PROP(missileLong);
    ENG_PROP(rememberPos);
    ENG_PROP(velocity);
    ENG_PROP(speed);
    ENG_PROP(bowlingSaveLine);
    ENG_PROP(z);
    ENG_PROP(gridPos);
    ENG_PROP(fireEveryLine);
    ENG_PROP(hitOver);
    ENG_METHOD(Change);
    ENG_METHOD(CheckCollection);
    ENG_METHOD(Collection, false);
    ENG_METHOD(Hit, false);
    ENG_METHOD(ParticlesCreate);
    ENG_METHOD(EventExecute, false);
    ENG_METHOD(Over);
}

namespace {

constexpr double kTimeEpsilon = 1e-9;
constexpr double kAoeMinHeight = 20.0;
constexpr double kAoeMaxHeight = 1000000.0;

BattleCharacter* CharacterOf(eng::Node* node) {
    static const eng::ClassInfo& characterClass = BattleCharacter::StaticClass();
    if (!node || !node->GetClassInfo().IsA(characterClass)) return nullptr;
    return static_cast<BattleCharacter*>(node);
}

bool Contains(const std::vector<eng::Weak<BattleCharacter>>& list, const BattleCharacter* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& w) { return w.Get() == c; });
}

int LaneOf(const BattleCharacter& c) {
    return static_cast<int>(std::floor(c.gridPos.y));
}

double Roll(eng::SceneTree* tree) {
    return tree ? tree->GetRandom().Randf() : 0.0;
}

// A one-shot wait of the current use. Several Sets may each start one; the earliest to end is the
// one that counts, as each only ever switches its flag on.
void StartWait(double& left, double seconds) {
    seconds = std::max(seconds, 0.0);
    left = left >= 0.0 ? std::min(left, seconds) : seconds;
}

bool WaitEnds(double& left, double delta) {
    if (left < 0.0) return false;
    left -= delta;
    if (left > kTimeEpsilon) return false;
    left = -1.0;
    return true;
}

}  // namespace

void BattleProjectile::OnReady() {
    sprite_ = dynamic_cast<eng::Sprite2D*>(FindUnique("ProjectileSprite"));
    shadow_ = dynamic_cast<eng::Node2D*>(FindUnique("ShadowSprite"));
    followNode_ = dynamic_cast<eng::Node2D*>(FindUnique("FollowNode"));
    hitArea_ = dynamic_cast<eng::Area2D*>(FindUnique("HitArea"));
    aoeArea_ = dynamic_cast<eng::Area2D*>(FindUnique("AoeArea"));
    // Every shot has its own shape node, so sizing one splash never resizes another's.
    if (eng::Area2D* aoe = aoeArea_.Get())
        for (auto& child : aoe->Children())
            if (auto* shape = dynamic_cast<eng::CollisionShape2D*>(child.get())) {
                aoeShape_ = shape;
                break;
            }
    if (eng::Area2D* hit = hitArea_.Get())
        hit->areaEntered.Connect(this, [this](eng::Area2D* area) { CheckCollection(area); });
}

BattleManager* BattleProjectile::Battle() const {
    eng::SceneTree* tree = GetTree();
    BattleManager* cached = battle_.Get();
    if (cached && tree && cached->GetTree() == tree) return cached;
    BattleManager* found = BattleManager::Find(tree);
    if (tree) battle_ = found;
    return found;
}

void BattleProjectile::Init(BattleCharacter* shooter, CAMP shotCamp,
                            std::shared_ptr<ProjectileSingleConfig> shotConfig, eng::Vec2 shotVelocity,
                            std::optional<double> height, std::optional<double> shadowHeight) {
    if (eng::Sprite2D* sprite = sprite_.Get()) {
        sprite->rotation = 0.0;
        sprite->position = {};
        sprite->offset = {};
    }
    spriteLifted_ = false;
    penetrateList.clear();
    bowlingList.clear();
    changeNodeList.clear();
    penetrateNum = 0;
    trackReady = false;
    hitOver = false;
    if (eng::Area2D* hit = hitArea_.Get()) hit->SetEnabled(true);
    scale.x = 1.0;
    if (eng::Node2D* shadow = shadow_.Get()) shadow->scale.x = 1.0;
    velocity = {};
    speed = 0.0;
    trackTarget.Reset();
    trackLeft_ = aoeSizeLeft_ = returnLeft_ = -1.0;
    arcPassed_ = false;
    if (boomerangTween) boomerangTween->Kill();
    boomerangTween = nullptr;
    Set(shooter, shotCamp, std::move(shotConfig), shotVelocity, height, shadowHeight);
}

void BattleProjectile::Set(BattleCharacter* shooter, CAMP shotCamp,
                           std::shared_ptr<ProjectileSingleConfig> shotConfig, eng::Vec2 shotVelocity,
                           std::optional<double> height, std::optional<double> shadowHeight) {
    fireCharacter = shooter;
    camp = shotCamp;
    config = std::move(shotConfig);
    velocity = shotVelocity;
    speed = velocity.Length();
    eng::Node2D* shadow = shadow_.Get();
    if (!config) {
        eng::LogLine("projectile '" + GetName() + "': set without a configuration");
        return;
    }
    const ProjectileSingleConfig& c = *config;
    SetLooks(c);
    if (shadow) shadow->SetVisible(!c.onGround);
    if (c.bowling) bowlingSaveLine = -1;
    penetrateNum = c.penetrateNum == 0 ? kEndlessPenetrate : c.penetrateNum;
    if (c.boomerang && IsInsideTree()) {
        // Slows, stops and comes back at full speed.
        if (boomerangTween) boomerangTween->Kill();
        boomerangTween = CreateTween();
        boomerangTween
            ->TweenMethod([this](const eng::Value& v) { velocity = v.AsVec2(); }, eng::Value(velocity),
                          eng::Value(velocity * -1.0), c.boomerangTime)
            .SetTrans(eng::Trans::Sine)
            .SetEase(eng::Ease::InOut);
    }
    if (c.track) StartWait(trackLeft_, c.trackDelay);
    if (eng::Sprite2D* sprite = sprite_.Get(); sprite && !c.projectileTexture.empty()) {
        sprite->SetTexturePath(c.projectileTexture);
        if (shadow) {
            if (shadowHeight) shadow->position.y = *shadowHeight + 10.0;
            double s = sprite->GetRect().size.x / 30.0 * 0.4;
            shadow->scale = {s, s};
        }
    }
    if (height) z = -*height;
    if (c.missile) {
        eng::Vec2 own = GetGlobalPosition();
        missileTargePos = {kBoundRight, own.y};
        missileLong = kBoundRight - own.x;
        arcPassed_ = false;
        if (BattleCharacter* target = missileTarget.Get()) {
            eng::Vec2 targetPos = target->GetGlobalPosition();
            missileTargePos = targetPos - eng::Vec2{10.0, 0.0};
            missileLong = missileTargePos.x - own.x;
            BattleCharacter* from = fireCharacter.Get();
            double shooterY = from ? from->GetGlobalPosition().y : own.y;
            // Reaches the target's lane when it reaches the aim point; with no distance or no
            // horizontal speed there is no time to get there, and the arc counts as passed.
            if (missileLong != 0.0 && velocity.x != 0.0)
                velocity.y = (targetPos.y - shooterY) / (missileLong / velocity.x);
        }
        if (missileLong == 0.0 || velocity.x == 0.0) arcPassed_ = true;
    }
    // Only a splashing shot needs its splash area; switched off, it costs the others nothing.
    if (eng::Area2D* aoe = aoeArea_.Get(); aoe && aoe->IsEnabled() != c.aoe) aoe->SetEnabled(c.aoe);
    if (c.aoe) StartWait(aoeSizeLeft_, kAoeSizeDelay);
}

void BattleProjectile::SetLooks(const ProjectileSingleConfig& c) {
    // The body is kept while the scene is the same: shots of one kind reuse theirs. Another kind's
    // body goes back to the pools and the new one comes from them, so a lawn of mixed shooters makes
    // no bodies once the pools hold both kinds. The bodies hop through the pool service (at the
    // origin) without keeping their global transforms, so each keeps its scene's own placement.
    if (c.projectileScene != lookScene_ || (lookScene_ && !look_.Get())) {
        eng::SceneTree* tree = GetTree();
        ObjectManager* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
        if (eng::Node* old = look_.Get()) {
            if (pools && !old->GetSceneFilePath().empty()) {
                old->Reparent(pools, false);
                pools->PoolPush(old);
            } else {
                old->QueueFree();
            }
        }
        look_.Reset();
        lookScene_ = c.projectileScene;
        if (lookScene_ && pools && !lookScene_->GetPath().empty()) {
            if (eng::Node* taken = pools->PoolPop(lookScene_, nullptr)) {
                if (taken->GetParent() != pools) taken->Reparent(pools, false);
                taken->Reparent(this, false);
                if (auto* placed = dynamic_cast<eng::Node2D*>(taken)) placed->position = {};
                look_ = taken;
            }
        } else if (lookScene_) {
            if (auto made = lookScene_->Instantiate()) {
                if (auto* placed = dynamic_cast<eng::Node2D*>(made.get())) placed->position = {};
                look_ = AddChildNode(std::move(made));
            }
        }
    }
    if (eng::Sprite2D* sprite = sprite_.Get(); sprite && !sprite->GetTexturePath().empty())
        sprite->SetTexturePath("");
    eng::Node2D* follow = followNode_.Get();
    if (follow && c.followScene != followScenes_) {
        for (auto& child : follow->Children()) child->QueueFree();
        followScenes_ = c.followScene;
        for (const auto& scene : followScenes_) {
            if (!scene) continue;
            auto made = scene->Instantiate();
            if (!made) continue;
            if (auto* placed = dynamic_cast<eng::Node2D*>(made.get())) placed->position = {};
            follow->AddChildNode(std::move(made));
        }
    }
}

void BattleProjectile::Change(std::shared_ptr<ProjectileSingleConfig> shotConfig, eng::Node* changeNode) {
    if (!changeNode) return;
    for (const auto& w : changeNodeList)
        if (w.Get() == changeNode) return;
    Set(fireCharacter.Get(), camp, std::move(shotConfig), velocity);
    changeNodeList.emplace_back(changeNode);
}

void BattleProjectile::StepTimers(double delta) {
    if (WaitEnds(trackLeft_, delta)) trackReady = true;
    if (WaitEnds(aoeSizeLeft_, delta)) SizeAoe();
    if (WaitEnds(returnLeft_, delta)) {
        if (ObjectManager* pools =
                GetTree() ? GetTree()->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
            pools->PoolPush(this);
        else
            QueueFree();
    }
}

void BattleProjectile::SizeAoe() {
    eng::CollisionShape2D* shape = aoeShape_.Get();
    BattleManager* battle = Battle();
    if (!shape || !battle || !config) return;
    eng::Vec2 size = (config->aoeSpread + eng::Vec2{1.0, 1.0}) * battle->GetBattleGridSize();
    size.y = std::clamp(size.y, kAoeMinHeight, kAoeMaxHeight);
    shape->SetSize(size);
}

int BattleProjectile::LastLane() const {
    BattleManager* battle = Battle();
    return battle ? static_cast<int>(battle->GetBattleGridNum().y) - 1 : 0;
}

void BattleProjectile::Process(double delta) {
    StepTimers(delta);
    if (hitOver || !config) return;
    const ProjectileSingleConfig& c = *config;
    BattleManager* battle = Battle();
    eng::Sprite2D* sprite = sprite_.Get();
    eng::Vec2 p = GetGlobalPosition();
    // A sprite at the shot's origin is where the shot is, whatever its turn: only a lob's sprite has
    // to be read (its memory is a cold line for each of thousands of shots).
    double spriteX = sprite && spriteLifted_ ? sprite->GetGlobalPosition().x : p.x;
    gridPos.x = battle ? battle->GetGridX(spriteX) : -1.0;
    if (StepGround(battle)) return;
    if (c.track && trackReady) {
        StepTrack();
        if (hitOver) return;
        p = GetGlobalPosition();  // a strike's events may have moved it
    }
    if (c.rotate && sprite) sprite->rotation += c.rotateScale * scale.x * delta;
    if (!c.missile) {
        if (p.x < 0.0 || p.x > kBoundRight || p.y < kBoundTop || p.y > kBoundBottom) {
            Over();
            return;
        }
    } else if (StepArc()) {
        return;
    }
    if (c.bowling) StepBowling();
    position += velocity * delta;
}

bool BattleProjectile::StepGround(BattleManager* battle) {
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    double ground = 0.0;
    if (control) {
        constexpr int kCells = BattleManagerControl::kCellArraySize;
        // Outside the grid's columns: the last column of the cell array, beyond any playable grid.
        int column = gridPos.x < 0.0 ? kCells - 1 : static_cast<int>(gridPos.x);
        int lane = static_cast<int>(std::floor(gridPos.y));
        // A lane outside the cell array has no cell, and no height.
        if (column >= 0 && column < kCells && lane >= 0 && lane < kCells)
            ground = control->GetCellZ(column, lane);
    }
    if (!(z < ground)) return false;
    Hit(nullptr);
    return true;
}

void BattleProjectile::StepTrack() {
    BattleCharacter* target = trackTarget.Get();
    if (!target) {
        // Steering begins on the next frame.
        if (BattleManager* battle = Battle()) trackTarget = battle->GetNearTargetCharacter(camp);
        return;
    }
    bool nearDie = target->instance && target->instance->nearDie;
    bool zombie = target->GetKind() == BattleCharacter::Kind::ZOMBIE;
    if ((zombie && (nearDie || target->charm)) ||
        target->processMode == BattleCharacter::PROCESS::INVINCIBLE) {
        trackTarget.Reset();
        return;
    }
    // Already touching the target (the touch began before homing did): strike it now.
    if (eng::Area2D* hit = hitArea_.Get()) {
        hit->GetOverlappingAreas(overlapScratch_);
        for (eng::Area2D* area : overlapScratch_)
            if (area->GetParent() == target) {
                Collection(area);
                if (hitOver) return;
                break;
            }
    }
    eng::Vec2 aim = target->GetGlobalPosition() - eng::Vec2{0.0, 30.0};
    eng::Vec2 to = aim - GetGlobalPosition();
    double length = to.Length();
    if (length <= 0.0) return;
    velocity = to * (speed / length);
    if (eng::Sprite2D* sprite = sprite_.Get()) sprite->rotation = std::atan2(to.y, to.x);
}

bool BattleProjectile::StepArc() {
    eng::Sprite2D* sprite = sprite_.Get();
    eng::Node2D* shadow = shadow_.Get();
    if (!sprite) return false;
    double high = config->missileMaxHigh;
    eng::Vec2 spritePos = sprite->GetGlobalPosition();
    double ratio = 2.0;
    if (!arcPassed_) ratio = (missileLong - (missileTargePos.x - GetGlobalPosition().x)) / missileLong;
    if (ratio <= 1.0)
        spritePos.y = rememberPos.y - std::sin(ratio * std::numbers::pi) * high;
    else
        spritePos.y += high / 20.0;
    sprite->SetGlobalPosition(spritePos);
    spriteLifted_ = true;
    double groundY = shadow ? shadow->GetGlobalPosition().y : GetGlobalPosition().y;
    if (spritePos.y < groundY) return false;
    Hit(nullptr);
    return true;
}

void BattleProjectile::StepBowling() {
    BattleManager* battle = Battle();
    if (!battle) return;
    int last = LastLane();
    double y = GetGlobalPosition().y;
    if (y <= battle->GetLineHeight(0)) {
        velocity.y = std::abs(velocity.y);
        if (bowlingSaveLine != 0) bowlingSaveLine = -1;
    }
    if (y >= battle->GetLineHeight(last)) {
        velocity.y = -std::abs(velocity.y);
        if (bowlingSaveLine != last) bowlingSaveLine = -1;
    }
}

void BattleProjectile::CheckCollection(eng::Area2D* area) {
    Collection(area, false);
}

void BattleProjectile::Collection(eng::Area2D* area, bool isAoeCheck) {
    if (hitOver || !config || !area) return;
    const ProjectileSingleConfig& c = *config;
    BattleCharacter* character = CharacterOf(area->GetParent());
    if (!isAoeCheck) {
        if (c.track && (!trackReady || character != trackTarget.Get())) return;
        if (c.missile && (!character || character != missileTarget.Get())) return;
    }
    if (!character || character == fireCharacter.Get()) return;
    // The rules only read, so the cheapest go first: camp and processing mode lead the character,
    // its lane sits on a later line. Most contacts are the own side's characters a shot flies past.
    switch (c.checkMode) {
        case ProjectileSingleConfig::CHECKMODE::OTHERCAMP:
            if (character->camp == camp) return;
            break;
        case ProjectileSingleConfig::CHECKMODE::SELFCAMP:
            if (character->camp != camp) return;
            break;
        case ProjectileSingleConfig::CHECKMODE::ALLCAMP:
            break;
    }
    if (character->processMode == BattleCharacter::PROCESS::INVINCIBLE) return;
    if (!c.track && !isAoeCheck && !fireEveryLine && character->gridPos.y != gridPos.y) return;
    Hit(character, isAoeCheck);
}

void BattleProjectile::Hit(BattleCharacter* character, bool isAoeCheck) {
    if (hitOver || !config) return;
    if (!character) {
        // Ground contact (or a lob landing) ends every kind of shot, once, with no events.
        if (!isAoeCheck) EndPlain(nullptr);
        return;
    }
    if (config->penetrate) {
        HitPenetrating(character, isAoeCheck);
    } else if (config->bowling) {
        HitBowling(character, isAoeCheck);
    } else {
        EventExecute(character, isAoeCheck);
        if (!isAoeCheck) EndPlain(character);
    }
}

void BattleProjectile::HitPenetrating(BattleCharacter* character, bool isAoeCheck) {
    if (Contains(penetrateList, character)) return;
    eng::Weak<BattleCharacter> struck = character;
    EventExecute(character, isAoeCheck);
    ParticlesCreate();
    if (isAoeCheck) return;
    // The sweep of a penetrating strike includes the character struck directly.
    if (config && config->aoe) Sweep(nullptr);
    penetrateList.push_back(struck);
    if (--penetrateNum <= 0) {
        Over();
        return;
    }
    if (config && config->penetratePercentage != 1.0 && Roll(GetTree()) > config->penetratePercentage) Over();
}

void BattleProjectile::HitBowling(BattleCharacter* character, bool isAoeCheck) {
    if (Contains(bowlingList, character) || LaneOf(*character) == bowlingSaveLine) return;
    eng::Weak<BattleCharacter> struck = character;
    int lane = LaneOf(*character);
    EventExecute(character, isAoeCheck);
    int last = LastLane();
    double ySpeed = config ? config->bowlingYSpeed : 0.0;
    if (velocity.y == 0.0)
        velocity.y = Roll(GetTree()) >= 0.5 ? ySpeed : -ySpeed;  // + is downward
    else if (bowlingSaveLine == last)
        velocity.y = -std::abs(velocity.y);
    else if (bowlingSaveLine != 0)
        velocity.y = std::abs(velocity.y);
    else
        velocity.y = -velocity.y;
    bowlingSaveLine = lane;
    if (isAoeCheck) return;
    // Each character the sweep strikes moves the saved lane to its own, so the lane just struck is
    // skipped.
    if (config && config->aoe) Sweep(nullptr);
    ParticlesCreate();
    bowlingList.push_back(struck);
}

void BattleProjectile::EndPlain(BattleCharacter* skip) {
    if (config && config->aoe) Sweep(skip);
    ParticlesCreate();
    Over();
}

void BattleProjectile::Sweep(BattleCharacter* skip) {
    eng::Area2D* aoe = aoeArea_.Get();
    if (!aoe) return;
    // Events may free or switch off areas (and a strike's events may set off another sweep): walk a
    // snapshot of handles.
    std::vector<eng::Weak<eng::Area2D>> nested;
    std::vector<eng::Weak<eng::Area2D>>& snapshot = sweeping_ ? nested : sweepScratch_;
    bool outer = !sweeping_;
    sweeping_ = true;
    aoe->GetOverlappingAreas(overlapScratch_);
    snapshot.assign(overlapScratch_.begin(), overlapScratch_.end());
    eng::Weak<BattleCharacter> skipped = skip;
    for (const auto& w : snapshot) {
        eng::Area2D* area = w.Get();
        if (!area || !area->IsEnabled() || !area->CanProcess()) continue;
        if (skip && area->GetParent() == skipped.Get()) continue;
        Collection(area, true);
    }
    if (outer) {
        sweeping_ = false;
        sweepScratch_.clear();
    }
}

void BattleProjectile::ParticlesCreate() {
    if (!config) return;
    const ProjectileSingleConfig& c = *config;
    if (c.splashAudio)
        if (AudioManager* audio = AudioManager::Instance()) {
            // One splash voice per configuration name: the newest replaces the older.
            if (AudioPlayerMember* old = audio->MemberCheckGet(c.name)) audio->MemberDelete(old);
            if (AudioPlayerMember* voice = audio->AudioPlay(c.splashAudio, "Sfx"))
                audio->MemberCheckAdd(voice, c.name);
        }
    if (c.splashScene) {
        eng::SceneTree* tree = GetTree();
        auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
        eng::Node* parent = GetParent();
        if (!pools || !parent) return;
        eng::Vec2 here = GetGlobalPosition();
        eng::Node* splash = pools->PoolPop(c.splashScene, parent);
        if (auto* placed = dynamic_cast<eng::Node2D*>(splash)) placed->SetGlobalPosition(here);
        if (splash) splash->CallIfPresent("Init");
    }
}

void BattleProjectile::EventExecute(BattleCharacter* target, bool isAoeTarget) {
    if (!config) return;
    // Held for the walk: an event may change the shot's configuration.
    std::shared_ptr<ProjectileSingleConfig> held = config;
    BattleCharacter* shooter = fireCharacter.Get();
    for (const auto& event : held->event)
        if (event) event->Execute(this, shooter, target, isAoeTarget);
}

void BattleProjectile::Over() {
    if (hitOver) return;
    hitOver = true;
    Hide();
    position = {};
    // An ended shot strikes nothing and is found by nothing until its next use.
    if (eng::Area2D* hit = hitArea_.Get()) hit->SetEnabled(false);
    if (boomerangTween) boomerangTween->Kill();
    boomerangTween = nullptr;
    returnLeft_ = kReturnDelay;
}

}  // namespace game
