#include "game/Prefab/Battle/BattleSun/BattleSun.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(BattleSun, "BattleSun") {
    c.Prop("sunNum", &BattleSun::sunNum);
    c.Prop("die", &BattleSun::die);
    c.Prop("isCollect", &BattleSun::isCollect);
    c.Prop("aliveTime", &BattleSun::aliveTime);
    c.Prop("bodyMoveComponent", &BattleSun::bodyMoveComponent);
    c.Method("Init", &BattleSun::Init);
}

void BattleSun::Init() {
    die = false;
    isCollect = false;
    eng::SceneTree* tree = GetTree();
    if (aliveTime == 0.0 || !tree) return;
    Hide();
    SetProcessMode(eng::ProcessMode::Disabled);
    // A tree timer, so the wait runs on while the sun itself is switched off.
    tree->CreateTimer(aliveTime)->timeout.Connect(this, [this] {
        Show();
        SetProcessMode(eng::ProcessMode::Inherit);
    });
}

}  // namespace game
