#include "game/Prefab/Character/BreakPart/BreakPartDrop.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::BreakPartDrop, "BreakPartDrop") {
    ENG_PROP(config);
    ENG_PROP(groundY);
    ENG_PROP(initVelocity);
    ENG_PROP(over);
    ENG_METHOD(Init);
    ENG_METHOD(Over);
}

void BreakPartDrop::Init(std::shared_ptr<BreakPartConfig> breakPartConfig, eng::Node2D* posNode,
                         double ground, eng::Vec2 velocity) {
    config = std::move(breakPartConfig);
    groundY = ground;
    initVelocity = velocity;
    over = false;
    if (auto* sprite = dynamic_cast<eng::Sprite2D*>(FindChild("Sprite", false))) {
        // The part starts where it sat, mirrored as the body was.
        if (posNode) {
            sprite->position = posNode->position;
            sprite->rotation = posNode->rotation;
            sprite->scale = {std::copysign(0.8, posNode->scale.x), std::copysign(0.8, posNode->scale.y)};
        }
        if (config && !config->texture.empty()) sprite->SetTexturePath(config->texture);
    }
    StartTask(OverAfter(kShowTime));
}

eng::Task BreakPartDrop::OverAfter(double seconds) {
    int generation = ++generation_;
    co_await eng::Wait(seconds);
    if (generation == generation_) Over();
}

void BreakPartDrop::Over() {
    if (over) return;
    over = true;
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
