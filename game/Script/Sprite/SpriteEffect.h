#pragma once
#include <memory>

#include "engine/render/Gradient.h"
#include "engine/render/Sprite2D.h"

namespace game {

/// A sprite that jitters its drawing offset every `shakeInterval` seconds and/or takes a random
/// colour of `modulateRamdomGradient` every `modulateRamdomInterval` seconds.
class SpriteEffect : public eng::Sprite2D {
    ENG_CLASS(SpriteEffect, eng::Sprite2D)
public:
    SpriteEffect() { SetName("SpriteEffect"); }

    bool shake = false;
    double shakeInterval = 0.05;
    eng::Vec2 shakeSpread{2.0, 2.0};
    bool modulateRandom = false;
    double modulateRamdomInterval = 5.0;
    std::shared_ptr<eng::Gradient> modulateRamdomGradient = std::make_shared<eng::Gradient>();

    void Process(double delta) override;

private:
    double shakeTime_ = 0.0;
    double modulateTime_ = 0.0;
};

}  // namespace game
