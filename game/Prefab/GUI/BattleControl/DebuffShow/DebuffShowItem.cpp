#include "game/Prefab/GUI/BattleControl/DebuffShow/DebuffShowItem.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "game/Resource/Battle/LevelDebuffConfig.h"

namespace game {

ENG_REGISTER(game::DebuffShowItem, "DebuffShowItem") {}

void DebuffShowItem::Init(const std::shared_ptr<LevelDebuffConfig>& debuff) {
    if (!debuff) return;
    SetTexturePath(debuff->texture);
    if (auto* label = GetNodeAs<eng::Label>("DebuffLabel")) label->SetText(debuff->debuffName);
}

}  // namespace game
