#pragma once
#include "engine/scene/Node2D.h"

namespace game {

/// The home screen: the evolutions earned and the shovel to use in battle.
class Home : public eng::Node2D {
    ENG_CLASS(Home, eng::Node2D)
public:
    using eng::Node2D::Node2D;

    /// Back to the screen that led here (the main menu when none did).
    void BackButtonPressed();
};

}  // namespace game
