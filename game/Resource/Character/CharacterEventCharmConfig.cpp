/*
 * Charms a target on a single draw from the scene tree's random generator, so a target outside a
 * tree is never charmed.
 */
#include "game/Resource/Character/CharacterEventCharmConfig.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"
#include "game/Script/Character/BattleCharacter.h"

namespace game {

ENG_REGISTER(game::CharacterEventCharmConfig, "CharacterEventCharmConfig") {
    ENG_PROP(percentage);
}

void CharacterEventCharmConfig::Execute(BattleCharacter* target) {
    if (!target) return;
    eng::SceneTree* tree = target->GetTree();
    if (!tree) return;
    // A draw of 0.3 charms at percentage 0.5 but not at 0.25.
    if (tree->GetRandom().Randf() <= percentage) target->Charm();
}

}  // namespace game
