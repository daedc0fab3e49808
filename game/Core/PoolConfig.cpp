#include "game/Core/PoolConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/CanvasItem.h"

namespace game {

ENG_REGISTER(game::PoolConfig, "PoolConfig") {
    ENG_PROP(scene);
    ENG_PROP(maxNum);
    ENG_PROP(stack);
}

eng::Node* PoolConfig::Pop(eng::Node& home) {
    while (!stack.empty()) {
        eng::Node* node = stack.back().Get();
        stack.pop_back();
        // An idle instance freed by someone else is simply gone from the pool.
        if (!node || node->IsQueuedForDeletion()) continue;
        // Woken only at the end of the frame, so it does no per-frame work in the frame it was taken.
        node->CallDeferred([node] { node->SetProcessMode(eng::ProcessMode::Inherit); });
        if (auto* item = dynamic_cast<eng::CanvasItem*>(node)) item->Show();
        return node;
    }
    if (!scene) return nullptr;
    std::unique_ptr<eng::Node> made = scene->Instantiate();
    if (!made) return nullptr;
    return home.AddChildNode(std::move(made));
}

void PoolConfig::Push(eng::Node& node, eng::Node& sleepNode) {
    if (static_cast<int>(stack.size()) >= maxNum) {
        node.QueueFree();
        return;
    }
    eng::Node* n = &node;
    n->CallDeferred([n] { n->SetProcessMode(eng::ProcessMode::Disabled); });
    if (auto* item = dynamic_cast<eng::CanvasItem*>(n)) item->Hide();
    stack.emplace_back(n);
    n->Reparent(&sleepNode);
}

}  // namespace game
