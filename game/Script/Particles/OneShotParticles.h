#pragma once
#include "engine/render/Particles2D.h"

namespace game {

/// A pooled one-shot burst: Init fires it, and it hands itself back to the pool when the last
/// particle has died.
class OneShotParticles : public eng::Particles2D {
    ENG_CLASS(OneShotParticles, eng::Particles2D)
public:
    OneShotParticles() { SetName("OneShotParticles"); }

    void Init();

protected:
    void OnReady() override;

private:
    bool running_ = false;
};

}  // namespace game
