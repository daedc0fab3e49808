#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/PackedScene.h"
#include "game/Core/PoolConfig.h"
#include "game/Core/PoolInitConfig.h"

namespace game {

/// The pool service: objects made and dropped many times a second are taken from and returned to
/// per-scene pools instead of being instanced and freed. Idle instances sleep, hidden and switched
/// off, under the child "SleepNode".
///
/// Pooled-node contract: the root of a pooled scene registers an operation "Init" (no arguments)
/// that readies it for another use. A taker gets the node from PoolPop, places it, sets the fields
/// its Init reads and calls Init (directly, or through the reflected call for a node of unknown
/// type). The node hands itself back with PoolPush once, when its job is over; nobody touches it
/// afterwards.
class ObjectManager : public eng::Node2D {
    ENG_CLASS(ObjectManager, eng::Node2D)
public:
    ObjectManager() : eng::Node2D("ObjectManager") {}

    /// The running game's pool service, or null before the services exist.
    static ObjectManager* Instance();

    /// Pools made when the service becomes ready, in list order.
    std::vector<std::shared_ptr<PoolInitConfig>> poolInit;
    /// Pools by the data path of their scene.
    std::unordered_map<std::string, std::shared_ptr<PoolConfig>> poolDictionary;

    /// Makes an empty pool for scene (replacing one already there). No instances are made ahead.
    std::shared_ptr<PoolConfig> PoolCreate(std::shared_ptr<eng::PackedScene> scene, int maxNum = 100);
    /// An instance of scene moved under parent (this service when null), keeping its global
    /// transform. The caller places it and calls its Init.
    eng::Node* PoolPop(std::shared_ptr<eng::PackedScene> scene, eng::Node* parent = nullptr);
    /// Hands a node back to the pool of the scene it was instanced from. A node already idle in a
    /// pool is ignored, so one node can never be given to two takers.
    void PoolPush(eng::Node* node);
    /// Empties every pool (keeping the pools and their capacities) and frees every instance that
    /// lives under the service, idle or taken without a parent.
    void Clear();

    eng::Node* GetSleepNode() const { return sleepNode_.Get(); }
    std::shared_ptr<PoolConfig> GetPool(const std::string& scenePath) const;

protected:
    void OnReady() override;

private:
    std::shared_ptr<PoolConfig> PoolFor(const std::shared_ptr<eng::PackedScene>& scene);
    eng::Node* SleepNode();

    eng::Weak<eng::Node> sleepNode_;
};

}  // namespace game
