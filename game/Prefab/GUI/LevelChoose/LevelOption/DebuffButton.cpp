/*
 * Shows one debuff on offer and reports what the pointer does to it. Choose and Enter emit the
 * held config and leave the response to the listeners; the button does not record whether it was
 * chosen.
 */
#include "game/Prefab/GUI/LevelChoose/LevelOption/DebuffButton.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(DebuffButton, "DebuffButton") {
    ENG_PROP(config);
    ENG_METHOD(Init);
    ENG_METHOD(Finish);
    ENG_METHOD(Choose);
    ENG_METHOD(Enter);
    ENG_SIGNAL(choose);
    ENG_SIGNAL(enter);
}

void DebuffButton::Init(std::shared_ptr<LevelDebuffConfig> debuff) {
    // Null is stored too, and the label and picture then stay as they were.
    config = std::move(debuff);
    if (!config) return;
    if (auto* label = GetNodeAs<eng::Label>("DebuffLabel")) label->SetText(config->debuffName);
    SetTextureNormal(config->texture);
}

void DebuffButton::Finish(bool alive) {
    if (auto* mark = GetNodeAs<eng::CanvasItem>("Finish")) mark->SetVisible(alive);
}

void DebuffButton::Choose() {
    PlayButtonSound();
    choose.Emit(config);
}

void DebuffButton::Enter() {
    enter.Emit(config);
}

}  // namespace game
