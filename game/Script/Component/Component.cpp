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
    owner_ = dynamic_cast<BattleCharacter*>(up);
}

BattleManager* Component::Battle() const {
    eng::SceneTree* tree = GetTree();
    BattleManager* cached = battle_.Get();
    if (cached && tree && cached->GetTree() == tree) return cached;
    BattleManager* found = BattleManager::Find(tree);
    if (tree) battle_ = found;
    return found;
}

}  // namespace game
