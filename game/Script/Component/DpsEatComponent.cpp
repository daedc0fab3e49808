#include "game/Script/Component/DpsEatComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/ClassDB.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::DpsEatComponent, "DpsEatComponent") {
    ENG_PROP(alive);
    ENG_PROP(checkLadder);
    ENG_PROP(collectionArea);
    ENG_PROP(eatCharacter);
    ENG_PROP(timer);
    ENG_SIGNAL(EatOver);
    ENG_METHOD(EatCharacterGet);
    ENG_METHOD(EatCharacterGetFromArea);
    ENG_METHOD(CheckEat);
    ENG_METHOD(Eat);
}

namespace {

int LaneOf(const BattleCharacter& c) {
    return static_cast<int>(std::floor(c.gridPos.y));
}

bool InCellArray(int i) {
    return i >= 0 && i < BattleManagerControl::kCellArraySize;
}

BattleCharacter* CharacterOf(eng::Node* node) {
    static const eng::ClassInfo& characterClass = BattleCharacter::StaticClass();
    if (!node || !node->GetClassInfo().IsA(characterClass)) return nullptr;
    return static_cast<BattleCharacter*>(node);
}

// Lists shared by every mouth (a check calls nothing that checks again), so they keep the size
// they grew to instead of each mouth growing its own as crowds come and go. Never freed, so a
// component freed at exit can still use them.
struct Scratch {
    std::vector<eng::Area2D*> areas;
    std::vector<eng::Node*> nodes;
    std::vector<BattleCharacter*> characters;
    std::vector<std::pair<int, CAMP>> laneCamps;
};
Scratch& Lists() {
    static auto* lists = new Scratch();
    return *lists;
}

bool IsNearDeathZombie(const BattleCharacter& c) {
    return c.GetKind() == CharacterKind::ZOMBIE && c.instance && c.instance->nearDie;
}

}  // namespace

void DpsEatComponent::OnReady() {
    Component::OnReady();
    chomp_ = eng::AudioStream::Load(kChompSound);
    gulp_ = eng::AudioStream::Load(kGulpSound);
}

const std::vector<BattleCharacter*>& DpsEatComponent::Overlapping(eng::Area2D* area) {
    Scratch& lists = Lists();
    std::vector<BattleCharacter*>& characters = lists.characters;
    std::vector<eng::Area2D*>& areas = lists.areas;
    std::vector<eng::Node*>& nodes = lists.nodes;
    characters.clear();
    if (!area) return characters;
    area->GetOverlappingAreas(areas);
    // The others' nodes lie far apart and are rarely in the cache (a crowded mouth overlaps a
    // dozen bodies). Each pass only loads, one independent load per area, so their misses overlap
    // instead of waiting one behind the other as a single loop of dependent reads does.
    nodes.resize(areas.size());
    for (size_t i = 0; i < areas.size(); ++i) nodes[i] = areas[i]->GetParent();
    for (eng::Node* node : nodes)
        if (BattleCharacter* c = CharacterOf(node)) {
            characters.push_back(c);
            __builtin_prefetch(&c->gridPos);  // the checks read the lane and camp next
            __builtin_prefetch(&c->camp);
        }
    return characters;
}

bool DpsEatComponent::Edible(const BattleCharacter* owner, const BattleCharacter* c) const {
    return c->processMode != PROCESS::INVINCIBLE && LaneOf(*c) == LaneOf(*owner) && owner->CheckCampTarge(c);
}

BattleCharacter* DpsEatComponent::EatCharacterGet() {
    return EatCharacterGetFromArea(collectionArea.Get());
}

BattleCharacter* DpsEatComponent::EatCharacterGetFromArea(eng::Area2D* area) {
    BattleCharacter* owner = Owner();
    if (!owner || !area) return nullptr;
    for (BattleCharacter* c : Overlapping(area)) {
        if (!Edible(owner, c)) continue;
        if (c->GetKind() != CharacterKind::PLANT) return c;
        // A plant stands for its cell: the cell says which of its occupants goes first.
        BattleManager* battle = Battle();
        BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
        int column = static_cast<int>(std::floor(c->gridPos.x));
        int row = static_cast<int>(std::floor(c->gridPos.y));
        if (!control || !InCellArray(column) || !InCellArray(row)) return nullptr;
        return control->GetCellEatFirst(column, row);
    }
    return nullptr;
}

bool DpsEatComponent::CheckEat(eng::Area2D* area) {
    BattleCharacter* owner = Owner();
    if (!owner || IsNearDeathZombie(*owner)) return false;
    const std::vector<BattleCharacter*>& mouth = Overlapping(area);
    std::vector<std::pair<int, CAMP>>& laneCamps = Lists().laneCamps;
    // The first character of the owner's lane and another camp (owner->CheckCampTarge) makes it
    // eat, unless a laddered cell before it, or its own, makes it climb over. A ladder only ever
    // says no, so without such a character the answer is no and the kinds need not be read.
    // The facts are loaded in one pass of independent reads (see Overlapping).
    laneCamps.resize(mouth.size());
    for (size_t i = 0; i < mouth.size(); ++i) laneCamps[i] = {LaneOf(*mouth[i]), mouth[i]->camp};
    const int lane = LaneOf(*owner);
    size_t target = 0;
    while (target < mouth.size() &&
           !(laneCamps[target].first == lane && laneCamps[target].second != owner->camp))
        ++target;
    if (target == mouth.size()) return false;
    BattleManager* battle = Battle();
    BattleManagerControl* control = battle ? battle->GetBattleControl() : nullptr;
    if (checkLadder || !control) return true;
    for (size_t i = 0; i <= target; ++i) {
        BattleCharacter* c = mouth[i];
        if (c->GetKind() != CharacterKind::PLANT) continue;
        int column = static_cast<int>(std::floor(c->gridPos.x));
        int row = static_cast<int>(std::floor(c->gridPos.y));
        if (InCellArray(column) && InCellArray(row) && control->GetCellCharacterLadder(column, row)) {
            // Facing the same way as the laddered cell's first prey: the owner climbs over.
            BattleCharacter* first = control->GetCellEatFirst(column, row);
            if (first && std::signbit(first->scale.x) == std::signbit(owner->scale.x)) return false;
        }
    }
    return true;
}

void DpsEatComponent::Eat(double num) {
    BattleCharacter* prey = eatCharacter.Get();
    if (!prey || !prey->instance || !(num > 0.0)) return;
    // Straight to the hit points: eating is not a shot, and the prey's own mode does not shield it.
    double over = prey->instance->HpDecrease(num, nullptr, false, false);
    if (over > 0.0) {
        eatCharacter = nullptr;
        if (AudioManager* audio = AudioManager::Instance()) audio->AudioPlay(gulp_, "Sfx");
        EatOver.Emit();
    }
}

void DpsEatComponent::Process(double delta) {
    BattleCharacter* owner = Owner();
    if (!alive || !owner || owner->animeScale <= 0.0 || !collectionArea.Get() || IsNearDeathZombie(*owner) ||
        !owner->instance || owner->instance->die)
        return;
    BattleCharacter* prey = eatCharacter.Get();
    if (!prey) {
        prey = EatCharacterGet();
        eatCharacter = prey;
        if (prey) prey->currentEatCharacter = owner;
        return;
    }
    if (timer <= 0.0) {
        prey->Bright();
        if (AudioManager* audio = AudioManager::Instance()) audio->AudioPlay(chomp_, "Sfx");
        timer = kBiteInterval;
    } else {
        timer -= delta;
    }
    const auto& mouth = Overlapping(collectionArea.Get());
    bool inReach = std::find(mouth.begin(), mouth.end(), prey) != mouth.end() && Edible(owner, prey);
    if (inReach) {
        Eat(dps * delta * owner->animeScale);
    } else {
        prey->currentEatCharacter = nullptr;
        eatCharacter = nullptr;
    }
}

}  // namespace game
