#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/resource/Resource.h"
#include "engine/scene/Node.h"
#include "engine/scene/PackedScene.h"

namespace game {

/// The idle instances of one pooled scene.
class PoolConfig : public eng::Resource {
    ENG_CLASS(PoolConfig, eng::Resource)
public:
    std::shared_ptr<eng::PackedScene> scene;
    /// The most idle instances kept; further returns are freed.
    int maxNum = 100;
    /// Idle instances, the most recently returned last.
    std::vector<eng::Weak<eng::Node>> stack;

    /// Gives the last returned instance (woken at the end of the frame, shown at once), or a new
    /// instance made under home, where it becomes ready. Null when the scene cannot be instanced.
    eng::Node* Pop(eng::Node& home);
    /// Takes an instance back under sleepNode (hidden at once, switched off at the end of the
    /// frame), or frees it at the end of the frame when the pool is full.
    void Push(eng::Node& node, eng::Node& sleepNode);
};

}  // namespace game
