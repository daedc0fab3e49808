/*
 * Caches a character's battle services in weak handles tied to one scene tree. Every getter first
 * compares the tree it is given with the remembered one and resolves everything again if they
 * differ. A dead or empty handle then leads to a fresh lookup, and the control is reached through
 * the facade.
 */
#include "game/Script/Character/BattleContext.h"

#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/ObjectManager.h"

namespace game {

void BattleContext::Resolve(eng::SceneTree* tree) {
    tree_ = tree;
    battle_ = BattleManager::Find(tree);
    pools_ = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
    audio_ = tree ? tree->GetServiceAs<AudioManager>("AudioManager") : AudioManager::Instance();
    // Forgetting the control makes the next Control call cast again, since the old pointer
    // belonged to the previous tree's facade.
    controlId_ = {};
    control_ = nullptr;
}

void BattleContext::Follow(eng::SceneTree* tree) {
    if (tree != tree_) Resolve(tree);
}

BattleManager* BattleContext::Battle(eng::SceneTree* tree) {
    Follow(tree);
    if (BattleManager* battle = battle_.Get()) return battle;
    BattleManager* found = BattleManager::Find(tree);
    // Outside a tree the current tree's facade answers, but is not kept.
    if (tree) battle_ = found;
    return found;
}

BattleManagerControl* BattleContext::Control(eng::SceneTree* tree) {
    BattleManager* battle = Battle(tree);
    if (!battle) return nullptr;
    // Cast again only when another control has been registered (or the registered one is gone).
    const eng::Weak<eng::Node>& registered = battle->currentBattleControl;
    // The raw cast pointer is reused only while the registered id matches and its node still
    // lives; otherwise it could dangle.
    if (registered.Id() != controlId_ || !registered.Get()) {
        control_ = battle->GetBattleControl();
        // A failed cast stores an empty id, so the next call tries again.
        controlId_ = control_ ? registered.Id() : eng::ObjectId{};
    }
    return control_;
}

ObjectManager* BattleContext::Pools(eng::SceneTree* tree) {
    Follow(tree);
    if (!tree) return nullptr;
    if (ObjectManager* pools = pools_.Get()) return pools;
    pools_ = tree->GetServiceAs<ObjectManager>("ObjectManager");
    return pools_.Get();
}

AudioManager* BattleContext::Audio(eng::SceneTree* tree) {
    Follow(tree);
    if (AudioManager* audio = audio_.Get()) return audio;
    AudioManager* found = tree ? tree->GetServiceAs<AudioManager>("AudioManager") : AudioManager::Instance();
    if (tree) audio_ = found;
    return found;
}

}  // namespace game
