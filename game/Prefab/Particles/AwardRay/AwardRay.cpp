/*
 * Looks up the four emitters once on ready; Emit restarts three of them directly and leaves the
 * glow to a delayed task.
 */
#include "game/Prefab/Particles/AwardRay/AwardRay.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(game::AwardRay, "AwardRay") {
    ENG_METHOD(Emit);
}

void AwardRay::OnReady() {
    Node2D::OnReady();
    auto find = [this](const char* name) { return dynamic_cast<eng::Particles2D*>(GetNodeOrNull(name)); };
    four_ = find("AwardRayFour");
    glow_ = find("AwardRayGlow");
    ray1_ = find("AwardRay1");
    ray2_ = find("AwardRay2");
}

void AwardRay::Emit() {
    for (auto* emitter : {four_.Get(), ray1_.Get(), ray2_.Get()})
        if (emitter) emitter->Restart();
    StartTask(GlowAfter(kGlowDelay));
}

eng::Task AwardRay::GlowAfter(double seconds) {
    co_await eng::Wait(seconds);
    // The handle is read after the wait, not before, because the node may be gone by then.
    if (eng::Particles2D* glow = glow_.Get()) glow->Restart();
}

}  // namespace game
