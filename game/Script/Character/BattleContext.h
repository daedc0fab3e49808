#pragma once
#include "engine/core/Handle.h"
#include "engine/core/ObjectId.h"

namespace eng {
class SceneTree;
}

namespace game {

class AudioManager;
class BattleManager;
class BattleManagerControl;
class ObjectManager;

/// The battle services a character works with: the battle facade, the battle control registered
/// with it, the pools and the sound service. Resolved once when the character becomes ready; a
/// service that was missing then, or has gone since, is looked up again when asked for, so a
/// character made before its battle still finds it.
class BattleContext {
public:
    /// Finds the services of tree (the current tree when none).
    void Resolve(eng::SceneTree* tree);

    // Each takes the character's tree now (none outside a tree); a different tree re-resolves.
    BattleManager* Battle(eng::SceneTree* tree);
    BattleManagerControl* Control(eng::SceneTree* tree);
    /// None outside a tree.
    ObjectManager* Pools(eng::SceneTree* tree);
    AudioManager* Audio(eng::SceneTree* tree);

private:
    void Follow(eng::SceneTree* tree);

    eng::SceneTree* tree_ = nullptr;
    eng::Weak<BattleManager> battle_;
    eng::Weak<ObjectManager> pools_;
    eng::Weak<AudioManager> audio_;
    /// The control registered with the facade when it was cast, and the cast.
    eng::ObjectId controlId_;
    BattleManagerControl* control_ = nullptr;
};

}  // namespace game
