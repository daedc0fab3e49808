/*
 * Ties a component to its parent node and to the battle when it becomes ready.
 */
#include "game/Script/Component/Component.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/BattleManager.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::Component, "Component") {
    ENG_PROP(parent);
}

void Component::OnReady() {
    eng::Node* up = GetParent();
    parent = dynamic_cast<eng::Node2D*>(up);
    // Stays empty under a parent that is no character, while parent may still be set, so users of
    // Owner must check for null.
    owner_ = dynamic_cast<BattleCharacter*>(up);
    context_.Resolve(GetTree());
}

BattleManager* Component::Battle() const {
    return context_.Battle(GetTree());
}

}  // namespace game
