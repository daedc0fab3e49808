/*
 * Keeps one pool per scene data path and moves instances between their users and the SleepNode
 * child. PoolPop finds or makes the pool, lets it wake an idle instance or build a new one, then
 * parents the result; PoolPush goes the other way, using the node's scene file path to find its
 * pool. That path is the only link between a node and its pool, so scenes without one are refused.
 */
#include "game/Core/ObjectManager.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Log.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(game::ObjectManager, "ObjectManager") {
    ENG_PROP(poolInit);
    ENG_METHOD(PoolCreate, 100);
    ENG_METHOD(PoolPop, eng::Value());
    ENG_METHOD(PoolPush);
    ENG_METHOD(Clear);
}

ObjectManager* ObjectManager::Instance() {
    eng::SceneTree* tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr;
}

void ObjectManager::OnReady() {
    // Called for its side effect: it fills sleepNode_, which GetSleepNode only reads and never
    // creates.
    SleepNode();
    for (const auto& init : poolInit)
        if (init) PoolCreate(init->scene, init->maxNum);
}

// The handle is weak, so if the sleeping parent is freed, the next call looks it up or makes it
// again.
eng::Node* ObjectManager::SleepNode() {
    if (eng::Node* n = sleepNode_.Get()) return n;
    eng::Node* n = FindUnique("SleepNode");
    if (!n) n = GetNodeOrNull("SleepNode");
    // A service built without its scene still needs somewhere to keep idle instances.
    if (!n) n = Make<eng::Node2D>("SleepNode");
    sleepNode_ = n;
    return n;
}

std::shared_ptr<PoolConfig> ObjectManager::PoolCreate(std::shared_ptr<eng::PackedScene> scene, int maxNum) {
    if (!scene) return nullptr;
    if (scene->GetPath().empty()) {
        eng::LogLine("ObjectManager: a scene without a data path cannot be pooled");
        return nullptr;
    }
    auto pool = std::make_shared<PoolConfig>();
    pool->scene = scene;
    pool->maxNum = maxNum;
    // When a pool is replaced, its idle instances stay under SleepNode, where the last loop of
    // Clear still reaches them.
    poolDictionary[scene->GetPath()] = pool;
    return pool;
}

std::shared_ptr<PoolConfig> ObjectManager::GetPool(const std::string& scenePath) const {
    auto it = poolDictionary.find(scenePath);
    return it == poolDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<PoolConfig> ObjectManager::PoolFor(const std::shared_ptr<eng::PackedScene>& scene) {
    if (auto pool = GetPool(scene->GetPath())) return pool;
    return PoolCreate(scene, 100);
}

eng::Node* ObjectManager::PoolPop(std::shared_ptr<eng::PackedScene> scene, eng::Node* parent) {
    if (!scene) return nullptr;
    auto pool = PoolFor(scene);
    if (!pool) return nullptr;
    eng::Node* node = pool->Pop(*this);
    if (!node) return nullptr;
    if (!parent) parent = this;
    // A new instance is built under this service, so with no parent given it is already in place
    // and is not moved.
    if (node->GetParent() != parent) node->Reparent(parent, true);
    return node;
}

void ObjectManager::PoolPush(eng::Node* node) {
    if (!node || node->IsQueuedForDeletion()) return;
    eng::Node* sleep = SleepNode();
    if (node->GetParent() == sleep) return;  // already idle
    if (!node->GetParent()) {
        eng::LogLine("ObjectManager: node '" + node->GetName() + "' has no parent and cannot be pooled");
        return;
    }
    const std::string& path = node->GetSceneFilePath();
    std::shared_ptr<PoolConfig> pool = path.empty() ? nullptr : GetPool(path);
    // The node may have been instanced without PoolPop, so its pool can be missing; it is made
    // here with room for 100 idle instances.
    if (!pool && !path.empty())
        if (auto scene = eng::ResourceLoader::LoadScene(path)) pool = PoolCreate(scene, 100);
    if (!pool) {
        // Not instanced from a scene we can pool: its job is over all the same.
        node->QueueFree();
        return;
    }
    pool->Push(*node, *sleep);
}

void ObjectManager::Clear() {
    for (auto& [path, pool] : poolDictionary) {
        for (auto& idle : pool->stack)
            if (eng::Node* n = idle.Get()) n->QueueFree();
        pool->stack.clear();
    }
    eng::Node* sleep = SleepNode();
    // SleepNode itself is spared, since later pushes need it. Instances taken under another parent
    // are not touched here; they belong to that parent.
    for (auto& child : Children())
        if (child.get() != sleep) child->QueueFree();
    for (auto& child : sleep->Children()) child->QueueFree();
}

}  // namespace game
