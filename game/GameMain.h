#pragma once

namespace eng {
class SceneTree;
}

namespace game {

/// Creates the process-wide services under the root, before the first screen.
void CreateServices(eng::SceneTree& tree);
/// The screen the game starts on.
const char* DefaultStartScene();

}  // namespace game
