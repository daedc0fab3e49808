#include "game/Prefab/GUI/BattleControl/DebuffShow/DebuffShow.h"

#include <cmath>

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "engine/gui/Panel.h"
#include "game/Core/BattleManager.h"
#include "game/Prefab/GUI/BattleControl/DebuffShow/DebuffShowItem.h"

namespace game {

ENG_REGISTER(game::DebuffShow, "DebuffShow") {
    ENG_PROP(difficult);
}

namespace {
constexpr const char* kItems[] = {"DebuffShowItemContainer/DebuffShowItem",
                                  "DebuffShowItemContainer/DebuffShowItem2",
                                  "DebuffShowItemContainer/DebuffShowItem3"};
constexpr const char* kLabels[] = {"Difficult1Label", "Difficult2Label", "Difficult3Label"};
}  // namespace

void DebuffShow::OnReady() {
    eng::Control::OnReady();
    for (const char* name : kLabels)
        if (auto* label = GetNodeAs<eng::Control>(name)) label->visible = false;
    for (const char* name : kItems)
        if (auto* item = GetNodeAs<eng::Control>(name)) item->visible = false;
    BattleManager* battle = BattleManager::Find(GetTree());
    if (!battle) return;
    for (size_t i = 0; i < battle->debuff.size() && i < 3; ++i)
        if (auto* item = GetNodeAs<DebuffShowItem>(kItems[i])) {
            item->Init(battle->debuff[i]);
            item->visible = true;
        }
    int played = battle->battleDifficult - 1;
    if (played >= 0 && played < 3) {
        if (auto* picture = GetNodeAs<eng::TextureRect>("DifficultItem");
            picture && static_cast<size_t>(played) < difficult.size())
            picture->SetTexturePath(difficult[played]);
        if (auto* label = GetNodeAs<eng::Control>(kLabels[played])) label->visible = true;
    }
    StartTask(ShowHpScale());
}

eng::Task DebuffShow::ShowHpScale() {
    co_await eng::Wait(kHpLabelDelay, false);
    BattleManager* battle = BattleManager::Find(GetTree());
    auto* label = GetNodeAs<eng::Label>("ZombieHpLabel");
    if (!battle || !label) co_return;
    auto percent = static_cast<long long>(std::floor(battle->zombieHpScale * 100.0 + 1e-9));
    label->SetText("当前僵尸\n血量倍率\n" + std::to_string(percent) + "%");
}

}  // namespace game
