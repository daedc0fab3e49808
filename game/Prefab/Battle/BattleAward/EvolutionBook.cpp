/*
 * Puts an award's picture on the book's page node; when that node is not found, the call does
 * nothing.
 */
#include "game/Prefab/Battle/BattleAward/EvolutionBook.h"

#include "engine/core/ClassDB.h"
#include "engine/render/Sprite2D.h"

namespace game {

ENG_REGISTER(game::EvolutionBook, "EvolutionBook") {
    ENG_METHOD(SetTexture);
}

void EvolutionBook::SetTexture(const std::string& texture) {
    if (auto* page = GetNodeAs<eng::Sprite2D>("EvolutionTexture")) page->SetTexturePath(texture);
}

}  // namespace game
