#include "game/Prefab/Battle/BattleSun/BattleSun.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(BattleSun, "BattleSun") {
    ENG_PROP(sunNum);
    ENG_PROP(die);
    ENG_PROP(isCollect);
    ENG_PROP(aliveTime);
    ENG_PROP(bodyMoveComponent);
    ENG_METHOD(Init);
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
