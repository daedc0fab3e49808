/*
 * Turns hit-point signals, state callbacks and animation reports into the zombie's look and
 * behaviour. OnReady finds the child nodes, connects the signals of instance and builds the skins.
 * From then on the break signals lead to SkinRefresh, which composes the whole skin anew from the
 * mode, the body stage and the armour list. The state methods ask DpsEatComponent what the mouth
 * meets and send chart events, so the chart holds the state and the code only requests changes.
 * DieSet starts the end: "Die" plays, its completion starts the fade, and the fade ends in
 * Destroy.
 */
#include "game/Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/anim/SlotFollower.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/physics/Area2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/statechart/StateChart.h"
#include "game/Core/AudioManager.h"
#include "game/Script/Component/DpsEatComponent.h"
#include "game/Script/Component/GroundMoveComponent.h"
#include "game/Script/Rig/RigBoneNodeArmorDrop.h"
#include "game/Script/Rig/RigBoneNodeShake.h"

namespace game {

ENG_REGISTER(game::ZombieNormal, "ZombieNormal") {
    ENG_PROP(modeType);
    ENG_PROP(idleAnime);
    ENG_PROP(walkAnime);
    ENG_PROP(dressTongue);
    ENG_METHOD(SkinInit);
    ENG_METHOD(SkinRefresh);
    ENG_METHOD(BreakPoint);
    ENG_METHOD(ArmorBreakPoint);
    ENG_METHOD(ArmorBreak);
    ENG_METHOD(ArmorHurt);
    ENG_METHOD(DieSet);
    ENG_METHOD(Walk);
    ENG_METHOD(IdleEntered);
    ENG_METHOD(IdleProcessing);
    ENG_METHOD(WalkEntered);
    ENG_METHOD(WalkProcessing);
    ENG_METHOD(WalkExited);
    ENG_METHOD(EatEntered);
    ENG_METHOD(EatProcessing);
    ENG_METHOD(EatExited);
    ENG_METHOD(DieEntered);
    ENG_METHOD(DieProcessing);
    ENG_METHOD(AnimeCompleted);
}

namespace {

// Null both when no node has that unique name and when it is of another type, so each user of a
// handle tests it first.
template <typename T>
T* Unique(const eng::Node& owner, const char* name) {
    return dynamic_cast<T*>(owner.GetNodeOrNull(std::string("%") + name));
}

// The body composites by mode (NORMAL, FLAG, PLANT) and body stage (-1, 0, later).
constexpr const char* kBodyComposite[3][3] = {
    {"NormalWhole", "NormalArmBreak", "NormalHeadBreak"},
    {"FlagWhole", "FlagArmBreak", "FlagHeadBreak"},
    {"PlantWholeSkin", "PlantArmBreakSkin", "PlantHeadBreakSkin"},
};
// The held-door composites for NORMAL (also FLAG, which has none of its own) and PLANT.
constexpr const char* kDoorComposite[2][3] = {
    {"ScreendoorWhole", "ScreendoorArmBreak", "ScreendoorHeadBreakSkin"},
    {"PlantScreendoorWholeSkin", "PlantScreendoorArmBreakSkin", "PlantScreendoorHeadBreakSkin"},
};

// Stage -1 gives column 0, stage 0 gives 1 and every other value gives 2, which keeps the index
// inside the tables' three columns.
int StageColumn(int stage) {
    return stage == -1 ? 0 : stage == 0 ? 1 : 2;
}

}  // namespace

void ZombieNormal::OnReady() {
    BattleZombie::OnReady();
    // The draws come before SkinInit because SkinRefresh reads dressTongue. Without a tree the
    // initial values stay, which means "Idle1", "Walk1" and no tongue.
    if (eng::SceneTree* tree = GetTree()) {
        eng::Random& random = tree->GetRandom();
        idleAnime = static_cast<int>(random.RandiRange(0, 1));
        walkAnime = static_cast<int>(random.RandiRange(0, 1));
        dressTongue = static_cast<int>(random.RandiRange(0, 1));
    }
    // The handles must be filled first: Connect's handlers, SkinInit and UpdateShake all work
    // through them.
    FindNodes();
    Connect();
    SkinInit();
    UpdateShake();
}

void ZombieNormal::FindNodes() {
    bodySprite_ = Unique<eng::SkeletonSprite>(*this, "BodySprite");
    collectionArea_ = Unique<eng::Area2D>(*this, "CollectionArea");
    headRigSlotNode_ = Unique<eng::SlotFollower>(*this, "HeadRigSlotNode");
    armRigSlotNode_ = Unique<eng::SlotFollower>(*this, "ArmRigSlotNode");
    coneRigBoneNode_ = Unique<RigBoneNodeArmorDrop>(*this, "ConeRigBoneNode");
    bucketRigBoneNode_ = Unique<RigBoneNodeArmorDrop>(*this, "BucketRigBoneNode");
    screendoorRigBoneNode_ = Unique<RigBoneNodeArmorDrop>(*this, "ScreendoorRigBoneNode");
    screendoorRigBoneNodeShake_ = Unique<RigBoneNodeShake>(*this, "ScreendoorRigBoneNodeShake");
    groundMove_ = Unique<GroundMoveComponent>(*this, "GroundMoveComponent");
    dpsEat_ = Unique<DpsEatComponent>(*this, "DpsEatComponent");
    stateChart_ = Unique<eng::StateChart>(*this, "StateChart");
}

void ZombieNormal::Connect() {
    if (!instance) return;
    instance->breakPointConvert.Connect(this, [this](int stage) { BreakPoint(stage); });
    instance->armorBreakPointConvert.Connect(
        this, [this](const std::string& name, int stage) { ArmorBreakPoint(name, stage); });
    instance->armorHpEmpty.Connect(this, [this](const std::string& name) { ArmorBreak(name); });
    instance->armorHurt.Connect(this, [this](const std::string& name, double num) { ArmorHurt(name, num); });
    instance->hpEmpty.Connect(this, [this] { DieSet(); });
}

void ZombieNormal::Process(double delta) {
    BattleZombie::Process(delta);
    if (instance && instance->nearDie)
        if (eng::SlotFollower* head = headRigSlotNode_.Get()) head->Hide();
}

// Skins.

void ZombieNormal::MakeComposite(const std::string& name, std::initializer_list<const char*> parts) {
    // A part the skeleton lacks is skipped, so a composite may hold fewer skins than listed.
    // Building a name again replaces the earlier composite.
    auto skin = std::make_shared<eng::Skin>(name);
    for (const char* part : parts) AddNamedSkin(*skin, part);
    composites_[name] = std::move(skin);
}

void ZombieNormal::AddNamedSkin(eng::Skin& skin, const std::string& name) const {
    eng::SkeletonSprite* sprite = bodySprite_.Get();
    if (auto named = sprite ? sprite->FindSkin(name) : nullptr) skin.AddSkin(*named);
}

void ZombieNormal::AddComposite(eng::Skin& skin, const std::string& name) const {
    if (auto composite = Composite(name)) skin.AddSkin(*composite);
}

std::shared_ptr<const eng::Skin> ZombieNormal::Composite(const std::string& name) const {
    // find leaves the map unchanged for an unknown name, and AddComposite then adds nothing.
    auto it = composites_.find(name);
    return it == composites_.end() ? nullptr : it->second;
}

// The names must match those in kBodyComposite and kDoorComposite, since SkinRefresh looks them up
// by string and a mismatch just adds nothing. A head-break set is the arm-break set without
// "Mode/HeadMode". PLANT sets never have that part, so their last two stages are alike.
void ZombieNormal::SkinInit() {
    MakeComposite("NormalWhole", {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmWholeMode"});
    MakeComposite("NormalArmBreak", {"Mode/NormalMode", "Mode/HeadMode", "Mode/NormalArmBreakMode"});
    MakeComposite("NormalHeadBreak", {"Mode/NormalMode", "Mode/NormalArmBreakMode"});
    MakeComposite("FlagWhole", {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmWholeMode"});
    MakeComposite("FlagArmBreak", {"Mode/FlagMode", "Mode/HeadMode", "Mode/FlagArmBreakMode"});
    MakeComposite("FlagHeadBreak", {"Mode/FlagMode", "Mode/FlagArmBreakMode"});
    MakeComposite("ScreendoorWhole", {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmWholeMode"});
    MakeComposite("ScreendoorArmBreak",
                  {"Mode/ScreendoorMode", "Mode/HeadMode", "Mode/ScreendoorArmBreakMode"});
    MakeComposite("ScreendoorHeadBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"});
    MakeComposite("PlantWholeSkin", {"Mode/NormalMode", "Mode/NormalArmWholeMode"});
    MakeComposite("PlantArmBreakSkin", {"Mode/NormalMode", "Mode/NormalArmBreakMode"});
    MakeComposite("PlantHeadBreakSkin", {"Mode/NormalMode", "Mode/NormalArmBreakMode"});
    MakeComposite("PlantScreendoorWholeSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmWholeMode"});
    MakeComposite("PlantScreendoorArmBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"});
    MakeComposite("PlantScreendoorHeadBreakSkin", {"Mode/ScreendoorMode", "Mode/ScreendoorArmBreakMode"});
    SkinRefresh();
}

// The skin is built from nothing on every call, so a lost arm, head or piece of armour disappears
// simply by not being added again.
void ZombieNormal::SkinRefresh() {
    eng::SkeletonSprite* sprite = bodySprite_.Get();
    if (!sprite || !instance) return;
    auto current = std::make_shared<eng::Skin>("Current");
    int stage = instance->breakPointStage;
    bool plant = modeType == ZOMBIETYPE::PLANT;
    // The enum's value is the table row, so ZOMBIETYPE and the rows must keep the same order. FLAG
    // at stage 0 reads row 1, column 1: "FlagArmBreak".
    AddComposite(*current, kBodyComposite[static_cast<int>(modeType)][StageColumn(stage)]);
    // The tongue needs a head to hang from: it is left out for PLANT and at stage 1, when the head
    // is off.
    if (!plant && stage != 1 && dressTongue == 1) AddNamedSkin(*current, "Dress/Tongue");
    for (const auto& armor : instance->armorList) {
        if (!armor) continue;
        int armorStage = armor->breakPointStage;
        // Armour stages -1, 0 and 1 become the skin suffixes 1, 2 and 3, so a Bucket at stage 0
        // wears "Bucket/Bucket2". Outside that range the suffix stays empty and the piece's own
        // skin is not added.
        std::string suffix = armorStage >= -1 && armorStage <= 1 ? std::to_string(armorStage + 2) : "";
        const std::string& name = armor->name;
        if (name == "Cone") {
            if (!suffix.empty()) AddNamedSkin(*current, "Cone/Cone" + suffix);
        } else if (name == "GreenCone") {
            // Kept after the cone is lost: the zombie stays fast.
            animeScaleInit = 2.0;
            if (!suffix.empty()) AddNamedSkin(*current, "GreenCone/GreenCone" + suffix);
        } else if (name == "Bucket") {
            if (!suffix.empty()) AddNamedSkin(*current, "Bucket/Bucket" + suffix);
        } else if (name == "Screendoor") {
            // The door is held by its own arm pose: what was built so far, tongue included, goes.
            current = std::make_shared<eng::Skin>("Current");
            if (RigBoneNodeShake* shake = screendoorRigBoneNodeShake_.Get()) {
                // Shown before UpdateShake, which takes the node's visibility to mean that a door
                // is held.
                shake->Show();
                UpdateShake();
            }
            // The same body stage picks the column again, this time with the arms posed for the
            // door. NORMAL and FLAG share row 0.
            AddComposite(*current, kDoorComposite[plant ? 1 : 0][StageColumn(stage)]);
            if (!suffix.empty()) AddNamedSkin(*current, "Screendoor/Screendoor" + suffix);
        }
    }
    sprite->SetSkin(std::move(current));
}

// Hit-point notifications.

void ZombieNormal::BreakPoint(int stage) {
    // The skin loses the part first, then the loose copy is created at its slot. Stages other than
    // 0 and 1 only refresh the skin.
    SkinRefresh();
    if (stage == 0) {
        BreakPartCreate("Arm", armRigSlotNode_.Get());
    } else if (stage == 1) {
        // Armour goes with the head, each piece falling by its own ArmorBreak.
        if (instance) instance->ArmorClear();
        if (modeType == ZOMBIETYPE::PLANT) {
            // The plant in the head's place is hidden, with no loose part made.
            if (eng::SlotFollower* head = headRigSlotNode_.Get()) head->Hide();
        } else if (eng::SceneTree* tree = GetTree()) {
            eng::Random& random = tree->GetRandom();
            // Negative y points up, so the head is thrown upwards before it falls, with a sideways
            // speed that leans towards positive x.
            eng::Vec2 velocity{random.RandfRange(-20.0, 120.0), random.RandfRange(-370.0, -330.0)};
            BreakPartCreate("Head", headRigSlotNode_.Get(), velocity);
        }
    }
}

// The name and stage are not needed, since SkinRefresh reads every piece's stage from armorList.
void ZombieNormal::ArmorBreakPoint(const std::string&, int) {
    SkinRefresh();
}

void ZombieNormal::ArmorBreak(const std::string& name) {
    eng::SceneTree* tree = GetTree();
    // The random source belongs to the tree, so without one no fall is started.
    if (!tree) return;
    eng::Random& random = tree->GetRandom();
    // Both cones share one drop node, since they hang from the same bone node. Names not listed
    // here have no fall.
    if (name == "Cone" || name == "GreenCone" || name == "Bucket") {
        // Head armour falls backwards and down.
        RigBoneNodeArmorDrop* node = name == "Bucket" ? bucketRigBoneNode_.Get() : coneRigBoneNode_.Get();
        eng::Vec2 offset{random.RandfRange(55.0, 75.0), 70.0};
        DropArmor(node, offset, random.RandfRange(50.0, 90.0));
    } else if (name == "Screendoor") {
        // The held door falls in front and turns little.
        if (RigBoneNodeShake* shake = screendoorRigBoneNodeShake_.Get()) {
            // Hidden before UpdateShake, so that it finds no door held and releases the bone,
            // leaving it to the fall.
            shake->Hide();
            UpdateShake();
        }
        eng::Vec2 offset{random.RandfRange(-10.0, -5.0), 20.0};
        DropArmor(screendoorRigBoneNode_.Get(), offset, random.RandfRange(-20.0, 10.0));
    }
}

void ZombieNormal::DropArmor(RigBoneNodeArmorDrop* node, eng::Vec2 offset, double angle) {
    if (!node) {
        // With no node to animate there is no fall to wait for, so the skin is brought up to date
        // at once.
        SkinRefresh();
        return;
    }
    StartTask(ArmorFall(node, offset, angle));
}

eng::Task ZombieNormal::ArmorFall(eng::Weak<RigBoneNodeArmorDrop> node, eng::Vec2 offset, double angle) {
    RigBoneNodeArmorDrop* drop = node.Get();
    if (!drop) co_return;
    // Read before Drop, because it decides whether there will be a signal to wait for.
    bool moving = drop->IsInsideTree();
    drop->Drop(offset, angle);
    // In the tree the fall is a tween and `drop` comes at its end; outside it the move is done.
    if (moving) co_await eng::WaitSignal(drop->drop);
    // Comes last so that the piece can stay in the skin while it falls; refreshing at the start
    // could take it off the body too early.
    SkinRefresh();
}

void ZombieNormal::ArmorHurt(const std::string& name, double) {
    // Only the door reacts to a hit, and the shake has the same strength whatever the damage.
    if (name != "Screendoor") return;
    if (RigBoneNodeShake* shake = screendoorRigBoneNodeShake_.Get()) shake->Shake({5.0, 2.0});
}

// The current state is not looked up: one event goes out for each living state, and the chart acts
// on the one that fits.
void ZombieNormal::DieSet() {
    SendChart("IdleToDie");
    SendChart("WalkToDie");
    SendChart("EatToDie");
    // Shots and mouths pass a dying body.
    if (eng::Area2D* area = collectionArea_.Get()) area->QueueFree();
    // Cleared at once, so a CheckEat call made before the queued deletion happens already gets a
    // null area.
    collectionArea_ = nullptr;
}

// Commands and states.

void ZombieNormal::SendChart(const char* event) {
    if (eng::StateChart* chart = stateChart_.Get()) chart->SendEvent(event);
}

void ZombieNormal::SetBodyTimeScale(double scale) {
    if (eng::SkeletonSprite* sprite = bodySprite_.Get()) sprite->SetTimeScale(scale);
}

void ZombieNormal::PlayLoopAtRandom(const std::string& name) {
    eng::SkeletonSprite* sprite = bodySprite_.Get();
    eng::SceneTree* tree = GetTree();
    if (!sprite) return;
    auto entry = sprite->SetAnimation(name, true);
    // A looping track wraps its time, so any value is a valid start: 37.5 in a loop of 2 seconds
    // begins at 1.5. Zombies that enter a state together therefore do not move in step. Without a
    // tree the loop starts at its beginning.
    if (entry && tree) entry->SetTrackTime(tree->GetRandom().RandfRange(0.0, 100.0));
}

// Idle and Walk each send an event for both other living states; neither has one for leaving Die,
// so a command cannot revive the zombie.
void ZombieNormal::Idle() {
    SendChart("WalkToIdle");
    SendChart("EatToIdle");
}

void ZombieNormal::Walk() {
    SendChart("IdleToWalk");
    SendChart("EatToWalk");
}

void ZombieNormal::IdleEntered() {
    // Any value but 1 means "Idle1", including the -1 of a zombie whose look was never drawn.
    PlayLoopAtRandom(idleAnime == 1 ? "Idle2" : "Idle1");
}

void ZombieNormal::IdleProcessing(double) {
    // Set on every step, so a change of animeScale during the state shows at once.
    SetBodyTimeScale(1.0 * animeScale);
    DpsEatComponent* eat = dpsEat_.Get();
    if (eat && eat->CheckEat(collectionArea_.Get())) SendChart("IdleToEat");
}

void ZombieNormal::WalkEntered() {
    PlayLoopAtRandom(walkAnime == 1 ? "Walk2" : "Walk1");
    // Raised before the task starts, since WalkStart takes the value it finds as the number of its
    // own entry.
    ++walkEntry_;
    StartTask(WalkStart());
}

eng::Task ZombieNormal::WalkStart() {
    int entry = walkEntry_;
    co_await eng::Wait(kWalkStartDelay, false);
    eng::StateChart* chart = stateChart_.Get();
    // Both tests are needed. Leaving Walk does not change the counter, so the state is asked too.
    // Leaving and returning within the 0.2 seconds passes the state test, but a task holding 1
    // then finds 2 and stops, and the new entry gets its full delay.
    if (entry != walkEntry_ || !chart || !chart->IsInState("Walk")) co_return;
    if (GroundMoveComponent* ground = groundMove_.Get()) ground->alive = true;
}

void ZombieNormal::WalkProcessing(double) {
    SetBodyTimeScale(1.0 * animeScale);
    DpsEatComponent* eat = dpsEat_.Get();
    if (eat && eat->CheckEat(collectionArea_.Get())) SendChart("WalkToEat");
}

void ZombieNormal::WalkExited() {
    // Stops the ground movement at once; a start still waiting is stopped by WalkStart's own test.
    if (GroundMoveComponent* ground = groundMove_.Get()) ground->alive = false;
}

void ZombieNormal::EatEntered() {
    if (DpsEatComponent* eat = dpsEat_.Get()) eat->alive = true;
    if (eng::SkeletonSprite* sprite = bodySprite_.Get()) sprite->SetAnimation("Eat", true);
    // Set before UpdateShake, which reads it to take the door's shake off the bone.
    eating_ = true;
    UpdateShake();
}

void ZombieNormal::EatProcessing(double) {
    SetBodyTimeScale(3.0 * animeScale);
    DpsEatComponent* eat = dpsEat_.Get();
    // With nothing left to eat the zombie walks on, even if it began eating from Idle.
    if (eat && !eat->CheckEat(collectionArea_.Get())) SendChart("EatToWalk");
}

void ZombieNormal::EatExited() {
    if (DpsEatComponent* eat = dpsEat_.Get()) eat->alive = false;
    // Cleared before UpdateShake, so that a door still held gets its shake back.
    eating_ = false;
    UpdateShake();
}

// Has to be called after every change of the shake node's visibility or of eating_, because it
// derives the node's mode from those two and nothing polls them.
void ZombieNormal::UpdateShake() {
    RigBoneNodeShake* shake = screendoorRigBoneNodeShake_.Get();
    if (!shake) return;
    // It drives the door's bone only while a door is held and not while eating; otherwise the
    // door follows its arm's pose (and its fall), and the node costs nothing.
    bool active = shake->IsVisible() && !eating_;
    shake->SetProcessMode(active ? eng::ProcessMode::Inherit : eng::ProcessMode::Disabled);
    if (active) return;
    shake->SetDriveBone(false);
    // A node switched off mid-frame may still have its step this frame, which drives again.
    eng::Weak<RigBoneNodeShake> weak = shake;
    // The deferred call runs later, so it checks again: the node may be gone, or may have been
    // switched back on in the meantime, and then its drive must be left alone.
    shake->CallDeferred([weak] {
        RigBoneNodeShake* s = weak.Get();
        if (s && s->GetProcessMode() == eng::ProcessMode::Disabled) s->SetDriveBone(false);
    });
}

void ZombieNormal::DieEntered() {
    if (eng::SkeletonSprite* sprite = bodySprite_.Get()) sprite->SetAnimation("Die", false);
    StartTask(FallingSound(1.0 * animeScale));
}

eng::Task ZombieNormal::FallingSound(double wait) {
    co_await eng::Wait(wait, false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->AudioPlay(eng::AudioStream::Load(kFallingSound), "Sfx");
}

void ZombieNormal::DieProcessing(double) {
    // The body falls at twice the base speed, still multiplied by animeScale.
    SetBodyTimeScale(2.0 * animeScale);
}

void ZombieNormal::AnimeCompleted(eng::SkeletonSprite*, eng::AnimationState*,
                                  std::shared_ptr<eng::TrackEntry> entry) {
    // Completions of other animations arrive here too and are passed over by name.
    if (entry && entry->GetAnimationName() == "Die") FadeAndDestroy();
}

void ZombieNormal::FadeAndDestroy() {
    // A second report would otherwise start another fade and call Destroy again.
    if (fading_) return;
    fading_ = true;
    // Outside the tree the fade is skipped and the zombie is destroyed immediately.
    if (!IsInsideTree()) {
        Destroy();
        return;
    }
    auto tween = CreateTween();
    // Starts from the present alpha, so a body that is already half transparent does not flash
    // back to full. The callback is queued behind this step and runs once the alpha has reached 0.
    tween->TweenMethod([this](const eng::Value& a) { modulate.a = a.AsReal(); }, modulate.a, 0.0, kFadeTime);
    tween->TweenCallback([this] { Destroy(); });
}

}  // namespace game
