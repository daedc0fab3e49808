#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Node2D.h"
#include "game/Script/Character/BattleContext.h"

namespace game {

class BattleCharacter;
class BattleManager;

/// Base of the small nodes a character is built from. Each finds its owner as its parent when it
/// becomes ready and keeps it as `parent`.
class Component : public eng::Node2D {
    ENG_CLASS(Component, eng::Node2D)
public:
    Component() : eng::Node2D("Component") {}
    explicit Component(std::string name) : eng::Node2D(std::move(name)) {}

    /// The owner (any 2D node; for most components a character).
    eng::Weak<eng::Node2D> parent;

    /// The owner as a character, none when it is not one (or is gone).
    BattleCharacter* Owner() const { return owner_.Get(); }

protected:
    void OnReady() override;
    /// The battle facade, resolved when the component becomes ready (see BattleContext).
    BattleManager* Battle() const;

private:
    eng::Weak<BattleCharacter> owner_;
    mutable BattleContext context_;
};

}  // namespace game
