#include "game/Script/Particles/OneShotParticles.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::OneShotParticles, "OneShotParticles") {
    ENG_METHOD(Init);
}

void OneShotParticles::OnReady() {
    // Fired by Init only, not on becoming ready.
    emitting = false;
    Particles2D::OnReady();
    finished.Connect(this, [this] {
        if (!running_) return;
        running_ = false;
        eng::SceneTree* tree = GetTree();
        if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
            pools->PoolPush(this);
        else
            QueueFree();
    });
}

void OneShotParticles::Init() {
    running_ = true;
    Restart();
}

}  // namespace game
