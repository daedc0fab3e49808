// The character and target queries of the battle facade. They share one set of filters, so the
// rules here decide which characters can be shot, burnt, counted or found.
#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/physics/Area2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattlePlant.h"
#include "game/Script/Character/BattleZombie.h"

namespace game {

namespace {

using CAMP = BattleCharacter::CAMP;
using CharacterList = BattleManager::CharacterList;

// The filters. A character passes "kind" when it is a plant or a zombie. They only read, so a
// query tests the camp first: it sits beside the kind and turns away the own side's characters
// before the hit-point instance (a separate record) is read.
BattleCharacter* OfKind(eng::Node* node) {
    // The reflected class tells a character apart more cheaply than a cast: this runs for every
    // candidate of every query. A subclass without its own reflection reports its base's class.
    static const eng::ClassInfo& characterClass = BattleCharacter::StaticClass();
    if (!node || !node->GetClassInfo().IsA(characterClass)) return nullptr;
    auto* character = static_cast<BattleCharacter*>(node);
    return character->GetKind() != BattleCharacter::Kind::OTHER ? character : nullptr;
}

bool OnField(const BattleCharacter& c, bool checkAll) {
    return checkAll || c.GetGlobalPosition().x < BattleManager::kFieldEndX;
}

bool Alive(const BattleCharacter& c) {
    // Plants always pass; a zombie near death is no longer anyone's business.
    return !(c.instance && c.instance->nearDie && c.GetKind() == BattleCharacter::Kind::ZOMBIE);
}

bool Counted(const BattleCharacter& c, bool checkAll) {
    return checkAll || !c.instance || c.instance->canRecordNum;
}

bool Hittable(const BattleCharacter& c) {
    return c.processMode != BattleCharacter::PROCESS::INVINCIBLE;
}

bool Enemy(const BattleCharacter& c, CAMP camp) {
    return c.camp != camp;
}

// The members of a group in tree order, walked in place: queries run every frame and only read.
template <typename Fn>
void ForGroup(eng::SceneTree* tree, const std::string& group, Fn fn) {
    if (!tree) return;
    tree->ForEachInGroup(group, fn);
}

// "Near": leftmost first, then topmost.
bool NearLess(const BattleCharacter* a, const BattleCharacter* b) {
    if (!a || !b) return a && !b;  // holes in a caller's list go last
    eng::Vec2 pa = a->GetGlobalPosition();
    eng::Vec2 pb = b->GetGlobalPosition();
    return pa.x < pb.x || (pa.x == pb.x && pa.y < pb.y);
}

BattleCharacter* Leftmost(const CharacterList& list) {
    BattleCharacter* best = nullptr;
    eng::Vec2 bestPos;
    for (BattleCharacter* c : list) {
        if (!c) continue;
        eng::Vec2 p = c->GetGlobalPosition();
        if (!best || p.x < bestPos.x || (p.x == bestPos.x && p.y < bestPos.y)) {
            best = c;
            bestPos = p;
        }
    }
    return best;
}

}  // namespace

std::vector<BattlePlant*> BattleManager::GetPlant(bool checkAll) const {
    std::vector<BattlePlant*> out;
    ForGroup(GetTree(), "Plant", [&](eng::Node* node) {
        auto* plant = dynamic_cast<BattlePlant*>(node);
        if (plant && Counted(*plant, checkAll)) out.push_back(plant);
    });
    return out;
}

std::vector<BattlePlant*> BattleManager::FindPlant(const std::string& plantName) const {
    std::vector<BattlePlant*> out = GetPlant(true);
    std::erase_if(out, [&](BattlePlant* p) { return p->characterName != plantName; });
    return out;
}

int BattleManager::GetPlantNum() const {
    int n = 0;
    ForGroup(GetTree(), "Plant", [&](eng::Node* node) {
        auto* plant = dynamic_cast<BattlePlant*>(node);
        if (plant && Counted(*plant, false)) ++n;
    });
    return n;
}

std::vector<BattleZombie*> BattleManager::GetZombie(bool checkAll) const {
    std::vector<BattleZombie*> out;
    ForGroup(GetTree(), "Zombie", [&](eng::Node* node) {
        auto* zombie = dynamic_cast<BattleZombie*>(node);
        if (zombie && Alive(*zombie) && Counted(*zombie, checkAll)) out.push_back(zombie);
    });
    return out;
}

std::vector<BattleZombie*> BattleManager::FindZombie(const std::string& zombieName) const {
    std::vector<BattleZombie*> out = GetZombie(true);
    std::erase_if(out, [&](BattleZombie* z) { return z->characterName != zombieName; });
    return out;
}

int BattleManager::GetZombieNum() const {
    int n = 0;
    ForGroup(GetTree(), "Zombie", [&](eng::Node* node) {
        auto* zombie = dynamic_cast<BattleZombie*>(node);
        if (zombie && Alive(*zombie) && Counted(*zombie, false)) ++n;
    });
    return n;
}

std::vector<eng::Node*> BattleManager::GetCharacterPacketGroup(const std::string& groupName) const {
    std::vector<eng::Node*> out;
    ForGroup(GetTree(), groupName, [&](eng::Node* node) { out.push_back(node); });
    return out;
}

void BattleManager::GetCharcater(bool checkAll, CharacterList& out) const {
    out.clear();
    ForGroup(GetTree(), "Character", [&](eng::Node* node) {
        BattleCharacter* c = OfKind(node);
        if (c && Alive(*c) && OnField(*c, checkAll)) out.push_back(c);
    });
}

BattleManager::CharacterList BattleManager::GetCharcater(bool checkAll) const {
    CharacterList out;
    GetCharcater(checkAll, out);
    return out;
}

int BattleManager::GetCharacterNum() const {
    int n = 0;
    ForGroup(GetTree(), "Character", [&](eng::Node* node) {
        BattleCharacter* c = OfKind(node);
        if (c && Alive(*c) && OnField(*c, false)) ++n;
    });
    return n;
}

template <typename Keep>
void BattleManager::CollectFromArea(eng::Area2D* checkArea, CharacterList& out, Keep keep) const {
    checkArea->GetOverlappingAreas(areaScratch_);
    // Only areas that are a character's direct children find it; one entry per area.
    for (eng::Area2D* area : areaScratch_) {
        BattleCharacter* c = OfKind(area->GetParent());
        if (c && keep(*c)) out.push_back(c);
    }
}

void BattleManager::GetCharacterFromArea(eng::Area2D* checkArea, bool checkAll, CharacterList& out) const {
    auto keep = [checkAll](const BattleCharacter& c) {
        return Hittable(c) && Alive(c) && OnField(c, checkAll);
    };
    if (!checkArea) {
        GetCharcater(checkAll, out);
        std::erase_if(out, [&](BattleCharacter* c) { return !keep(*c); });
        return;
    }
    out.clear();
    CollectFromArea(checkArea, out, keep);
}

BattleManager::CharacterList BattleManager::GetCharacterFromArea(eng::Area2D* checkArea,
                                                                 bool checkAll) const {
    CharacterList out;
    GetCharacterFromArea(checkArea, checkAll, out);
    return out;
}

BattleManager::CharacterList BattleManager::GetCharacterFromArray(const CharacterList* arr,
                                                                  bool checkAll) const {
    CharacterList out;
    if (!arr) {
        GetCharcater(checkAll, out);
    } else {
        for (BattleCharacter* c : *arr)
            if (OfKind(c)) out.push_back(c);
    }
    std::erase_if(out,
                  [&](BattleCharacter* c) { return !(Hittable(*c) && Alive(*c) && OnField(*c, checkAll)); });
    return out;
}

void BattleManager::GetRowCharacter(double row, bool checkAll, CharacterList& out) const {
    // GetCharcater narrowed to the row; the row is tested first, as it is the cheapest.
    out.clear();
    ForGroup(GetTree(), "Character", [&](eng::Node* node) {
        BattleCharacter* c = OfKind(node);
        if (c && c->gridPos.y == row && Alive(*c) && OnField(*c, checkAll)) out.push_back(c);
    });
}

BattleManager::CharacterList BattleManager::GetRowCharacter(double row, bool checkAll) const {
    CharacterList out;
    GetRowCharacter(row, checkAll, out);
    return out;
}

BattleManager::CharacterList BattleManager::GetColumnCharacter(double column, bool checkAll) const {
    CharacterList out;
    GetCharcater(checkAll, out);
    std::erase_if(out, [column](BattleCharacter* c) { return c->gridPos.x != column; });
    return out;
}

BattleManager::CharacterList BattleManager::GetRowColumnCharacter(double row, double column,
                                                                  bool checkAll) const {
    CharacterList out;
    GetCharcater(checkAll, out);
    std::erase_if(
        out, [row, column](BattleCharacter* c) { return c->gridPos.y != row || c->gridPos.x != column; });
    return out;
}

void BattleManager::GetTargetCharacter(CAMP camp, bool checkAll, CharacterList& out) const {
    out.clear();
    ForGroup(GetTree(), "Character", [&](eng::Node* node) {
        BattleCharacter* c = OfKind(node);
        if (c && Enemy(*c, camp) && Hittable(*c) && Alive(*c) && OnField(*c, checkAll)) out.push_back(c);
    });
}

BattleManager::CharacterList BattleManager::GetTargetCharacter(CAMP camp, bool checkAll) const {
    CharacterList out;
    GetTargetCharacter(camp, checkAll, out);
    return out;
}

void BattleManager::GetTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea, bool checkAll,
                                               CharacterList& out) const {
    if (!checkArea) {
        GetTargetCharacter(camp, checkAll, out);
        return;
    }
    out.clear();
    CollectFromArea(checkArea, out, [camp, checkAll](const BattleCharacter& c) {
        return Enemy(c, camp) && Hittable(c) && Alive(c) && OnField(c, checkAll);
    });
}

BattleManager::CharacterList BattleManager::GetTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea,
                                                                       bool checkAll) const {
    CharacterList out;
    GetTargetCharacterFromArea(camp, checkArea, checkAll, out);
    return out;
}

bool BattleManager::HasTargetCharacter(CAMP camp, bool checkAll) const {
    eng::SceneTree* tree = GetTree();
    if (!tree) return false;
    bool found = false;
    tree->ForEachInGroup("Character", [&](eng::Node* node) {
        if (found) return;
        BattleCharacter* c = OfKind(node);
        found = c && Enemy(*c, camp) && Hittable(*c) && Alive(*c) && OnField(*c, checkAll);
    });
    return found;
}

bool BattleManager::HasTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea, bool checkAll) const {
    if (!checkArea) return HasTargetCharacter(camp, checkAll);
    checkArea->GetOverlappingAreas(areaScratch_);
    // The order does not matter for a yes or no, so the newest entries go first: on a lawn the
    // newcomers are mostly the walkers, and every character read before the first target is a cold
    // line of memory.
    for (auto it = areaScratch_.rbegin(); it != areaScratch_.rend(); ++it) {
        BattleCharacter* c = OfKind((*it)->GetParent());
        if (c && Enemy(*c, camp) && Hittable(*c) && Alive(*c) && OnField(*c, checkAll)) return true;
    }
    return false;
}

void BattleManager::GetTargetCharacterFromArray(CAMP camp, const CharacterList* arr, bool checkAll,
                                                CharacterList& out) const {
    if (!arr) {
        GetTargetCharacter(camp, checkAll, out);
        return;
    }
    auto keep = [camp, checkAll](BattleCharacter* node) {
        BattleCharacter* c = OfKind(node);
        return c && Enemy(*c, camp) && Hittable(*c) && Alive(*c) && OnField(*c, checkAll);
    };
    // A caller may narrow its own list in place: clearing first would lose it.
    if (arr == &out) {
        std::erase_if(out, [&](BattleCharacter* c) { return !keep(c); });
        return;
    }
    out.clear();
    for (BattleCharacter* c : *arr)
        if (keep(c)) out.push_back(c);
}

BattleManager::CharacterList BattleManager::GetTargetCharacterFromArray(CAMP camp, const CharacterList* arr,
                                                                        bool checkAll) const {
    CharacterList out;
    GetTargetCharacterFromArray(camp, arr, checkAll, out);
    return out;
}

BattleCharacter* BattleManager::GetNearTargetCharacter(CAMP camp, bool checkAll) const {
    GetTargetCharacter(camp, checkAll, nearScratch_);
    // Only the first after sorting is wanted, and the list is our own: the leftmost will do.
    BattleCharacter* first = Leftmost(nearScratch_);
    if (!first || first->GetGlobalPosition().x >= kFieldEndX) return nullptr;
    return first;
}

BattleCharacter* BattleManager::GetNearTargetCharacterFromArea(CAMP camp, eng::Area2D* checkArea,
                                                               bool checkAll) const {
    GetTargetCharacterFromArea(camp, checkArea, checkAll, nearScratch_);
    return Leftmost(nearScratch_);
}

BattleCharacter* BattleManager::GetNearCharacterFromArray(CharacterList& arr) {
    std::sort(arr.begin(), arr.end(), NearLess);
    return arr.empty() ? nullptr : arr.front();
}

}  // namespace game
