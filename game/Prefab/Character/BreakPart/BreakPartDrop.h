#pragma once
#include <memory>

#include "engine/render/Sprite2D.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Task.h"
#include "game/Resource/Character/BreakPartConfig.h"

namespace game {

/// A body part shed by a character, taken from the pool. For now it shows the part's picture where
/// it sat on the body for a moment and goes back to the pool; the fall and bounce come with the
/// visual effects.
class BreakPartDrop : public eng::Node2D {
    ENG_CLASS(BreakPartDrop, eng::Node2D)
public:
    static constexpr double kShowTime = 1.0;

    BreakPartDrop() : eng::Node2D("BreakPartDrop") {}

    std::shared_ptr<BreakPartConfig> config;
    /// The ground line the part falls to (global y).
    double groundY = 0.0;
    eng::Vec2 initVelocity{};
    bool over = false;

    void Init(std::shared_ptr<BreakPartConfig> breakPartConfig, eng::Node2D* posNode, double ground,
              eng::Vec2 velocity);
    void Over();

private:
    eng::Task OverAfter(double seconds);
    int generation_ = 0;
};

}  // namespace game
