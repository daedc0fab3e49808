#pragma once
#include "game/Script/Particles/OneShotParticles.h"

namespace game {

/// The candy plant's throw: pooled like every burst, restarted by Init and back in the pool when it
/// has finished.
class CandyThrowParticles : public OneShotParticles {
    ENG_CLASS(CandyThrowParticles, OneShotParticles)
public:
    CandyThrowParticles() { SetName("CandyThrowParticles"); }
};

}  // namespace game
