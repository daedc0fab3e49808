#pragma once
#include "engine/scene/Node2D.h"

namespace game {

/// A developer's screen for looking at skeleton animations: every child is shown and its skeleton
/// loops "default". No screen leads here; start it with --scene.
class TestScene : public eng::Node2D {
    ENG_CLASS(TestScene, eng::Node2D)
public:
    using eng::Node2D::Node2D;

protected:
    void OnReady() override;
};

}  // namespace game
