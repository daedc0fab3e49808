/*
 * Fires a particle burst with its child emitters and gives the node back when the burst is over.
 * Init starts a run, and the node's own finished signal leads to Over, which pushes it to the
 * ObjectManager's pool or frees it if there is none.
 */
#include "game/Script/Particles/OneShotParticles.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/ObjectManager.h"

namespace game {

ENG_REGISTER(game::OneShotParticles, "OneShotParticles") {
    ENG_METHOD(Init);
    ENG_METHOD(Over);
}

void OneShotParticles::OnReady() {
    // Fired by Init only, not on becoming ready.
    emitting = false;
    zIndex += 1;
    Particles2D::OnReady();
    finished.Connect(this, [this] { Over(); });
}

void OneShotParticles::Init() {
    running_ = true;
    Restart();
    for (auto& child : Children())
        if (auto* emitter = dynamic_cast<eng::Particles2D*>(child.get())) emitter->Restart();
}

void OneShotParticles::Over() {
    // Each Init allows one return: a repeated call, or one before Init, must not push the node
    // twice.
    if (!running_) return;
    running_ = false;
    eng::SceneTree* tree = GetTree();
    if (auto* pools = tree ? tree->GetServiceAs<ObjectManager>("ObjectManager") : nullptr)
        pools->PoolPush(this);
    else
        QueueFree();
}

}  // namespace game
