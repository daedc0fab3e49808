/*
 * Hides the node on ready and shows it again only when the evolution record flags saveKey; the
 * check runs once per OnReady.
 */
#include "game/Prefab/Home/HomeEvolution/HomeEvolution.h"

#include "engine/core/ClassDB.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/LevelRecord.h"

namespace game {

ENG_REGISTER(HomeEvolution, "HomeEvolution") {
    ENG_PROP(saveKey);
    ENG_PROP(showNode);
}

void HomeEvolution::OnReady() {
    MapThing::OnReady();
    eng::CanvasItem* shown = showNode.Get();
    if (shown) shown->Hide();
    auto* save = GameSaveManager::Find(GetTree());
    eng::DictPtr record = save ? save->GetSaveEvolution() : nullptr;
    if (!record) return;
    // Stores an absent key as false and leaves an existing value alone.
    if (!record->Has(saveKey)) record->Set(saveKey, eng::Value(false));
    if (shown && LevelFlag(record, saveKey)) shown->Show();
}

}  // namespace game
