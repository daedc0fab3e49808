#pragma once
#include "engine/render/Particles2D.h"

namespace game {

/// A pooled one-shot burst drawn just above its neighbours: Init fires it and every emitter among
/// its children, and it hands itself back to the pool when its own last particle has died.
class OneShotParticles : public eng::Particles2D {
    ENG_CLASS(OneShotParticles, eng::Particles2D)
public:
    OneShotParticles() { SetName("OneShotParticles"); }

    void Init();
    void Over();

protected:
    void OnReady() override;

private:
    bool running_ = false;
};

}  // namespace game
