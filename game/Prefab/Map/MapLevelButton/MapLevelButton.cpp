/*
 * Every frame Process takes the button's visibility from the link before it and its look from the
 * level's save record, then leaves the outcome in finish. The next link reads that flag through
 * Reached(), so a win opens the chain one step further with no signal between buttons. Choose only
 * emits the level and changes nothing here.
 */
#include "game/Prefab/Map/MapLevelButton/MapLevelButton.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "engine/render/CanvasGroup.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/LevelRecord.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(MapLevelButton, "MapLevelButton") {
    ENG_PROP(levelShow);
    ENG_PROP(level);
    ENG_PROP(difficult1FinishNode);
    ENG_PROP(difficult2FinishNode);
    ENG_PROP(difficult3FinishNode);
    ENG_METHOD(Choose);
    ENG_METHOD(MouseEntered);
    ENG_METHOD(MouseExited);
    ENG_SIGNAL(choose);
}

void MapLevelButton::OnReady() {
    MapLevelThing::OnReady();
    // Every canvas group owns its material, so this button brightens alone.
    for (const char* name : {"%Label", "%FinishLabel"})
        if (auto* label = GetNodeAs<eng::Label>(name)) label->SetText(levelShow);
}

void MapLevelButton::Process(double delta) {
    // The base call sets only the path tiles; the button's own visibility needs the separate
    // Reached() test below.
    MapLevelThing::Process(delta);
    const bool shown = Reached();
    SetVisible(shown);
    // A hidden button, or one without a level, stops here and keeps its last finish value and
    // marks.
    if (!shown || !level) return;
    auto* save = GameSaveManager::Find(GetTree());
    eng::DictPtr record = save ? save->GetSaveLevel(level->saveKey) : nullptr;
    if (!record) return;
    // Written as 0 when absent, so that the Find("Clear") below has an entry to return.
    if (!record->Has("Clear")) record->Set("Clear", eng::Value(0));
    auto* levelNode = GetNodeAs<eng::CanvasItem>("%LevelNode");
    auto* finishNode = GetNodeAs<eng::CanvasItem>("%FinishNode");
    if (record->Find("Clear")->AsInt() == 0) {
        if (levelNode) levelNode->Show();
        if (finishNode) finishNode->Hide();
        finish = false;
        return;
    }
    // With no difficulty recorded the marks stay as they were.
    if (int highest = HighestDifficulty(record); highest > 0) {
        // Index d - 1 belongs to difficulty d: with highest at 2, the first and third marks are
        // hidden and the second is shown.
        eng::Weak<eng::CanvasItem>* marks[] = {&difficult1FinishNode, &difficult2FinishNode,
                                               &difficult3FinishNode};
        for (int d = 1; d <= 3; ++d)
            if (eng::CanvasItem* mark = marks[d - 1]->Get()) mark->SetVisible(d == highest);
    }
    if (levelNode) levelNode->Hide();
    if (finishNode) finishNode->Show();
    finish = true;
}

void MapLevelButton::Choose() {
    PlayButtonSound();
    choose.Emit(level);
}

void MapLevelButton::SetBright(double strength) {
    if (auto* group = GetNodeAs<eng::CanvasGroup>("%CanvasGroup"))
        group->SetShaderParameter("brightStrength", eng::Value(strength));
}

void MapLevelButton::MouseEntered() {
    SetBright(0.5);
}

void MapLevelButton::MouseExited() {
    SetBright(0.0);
}

}  // namespace game
