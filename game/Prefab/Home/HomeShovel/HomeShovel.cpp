/*
 * The shovel in use is one shared entry of the record, "Current": Pressed writes it and Process
 * compares it with saveKey every frame. A press on one shovel therefore moves the mark on the
 * others without any signal.
 */
#include "game/Prefab/Home/HomeShovel/HomeShovel.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/CanvasItem.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/LevelRecord.h"

namespace game {

ENG_REGISTER(HomeShovel, "HomeShovel") {
    ENG_PROP(saveKey);
}

eng::DictPtr HomeShovel::Record() const {
    auto* save = GameSaveManager::Find(GetTree());
    eng::DictPtr record = save ? save->GetSaveShovel() : nullptr;
    if (record && !record->Has("Current")) record->Set("Current", eng::Value(kDefault));
    return record;
}

void HomeShovel::OnReady() {
    MapThing::OnReady();
    if (eng::DictPtr record = Record(); record && !record->Has(saveKey))
        record->Set(saveKey, eng::Value(false));
}

void HomeShovel::Process(double) {
    auto* mark = GetNodeAs<eng::CanvasItem>("AwardLabel");
    eng::DictPtr record = Record();
    if (!mark || !record) return;
    // Record() has already put "Current" in place, so Find is used without a null test.
    const eng::Value* current = record->Find("Current");
    mark->SetVisible(current->IsString() && current->AsString() == saveKey);
}

void HomeShovel::Pressed() {
    ShowLabel();
    eng::DictPtr record = Record();
    if (!record) return;
    if (LevelFlag(record, saveKey)) {
        const eng::Value* current = record->Find("Current");
        const bool inUse = current->IsString() && current->AsString() == saveKey;
        // With saveKey "A", "Current" turns from "A" to "ShovelDefault" and from anything else to
        // "A".
        record->Set("Current", eng::Value(inUse ? kDefault : saveKey));
    }
    if (auto* save = GameSaveManager::Find(GetTree())) save->SaveGame();
}

}  // namespace game
