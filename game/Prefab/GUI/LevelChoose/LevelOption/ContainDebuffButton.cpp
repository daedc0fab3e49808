/*
 * Fills and empties one slot of the chosen debuffs. Init and Clear change the config, picture,
 * label and disabled state together, so the look of a slot follows what it holds.
 */
#include "game/Prefab/GUI/LevelChoose/LevelOption/ContainDebuffButton.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(ContainDebuffButton, "ContainDebuffButton") {
    ENG_PROP(config);
    ENG_METHOD(Init);
    ENG_METHOD(Clear);
    ENG_METHOD(Choose);
}

void ContainDebuffButton::OnReady() {
    ParseImageButton::OnReady();
    // Must be read before an Init replaces the picture, since Clear puts this one back.
    emptyTexture_ = GetTextureNormal();
}

void ContainDebuffButton::Init(std::shared_ptr<LevelDebuffConfig> debuff) {
    // A null debuff leaves the slot as it is and does not empty it.
    if (!debuff) return;
    config = std::move(debuff);
    if (auto* label = GetNodeAs<eng::Label>("DebuffLabel")) {
        label->SetText(config->debuffName);
        label->Show();
    }
    SetTextureNormal(config->texture);
    SetDisabled(false);
}

void ContainDebuffButton::Clear() {
    if (auto* label = GetNodeAs<eng::Label>("DebuffLabel")) label->Hide();
    config.reset();
    SetTextureNormal(emptyTexture_);
    SetDisabled(true);
}

void ContainDebuffButton::Choose() {
    PlayButtonSound();
    Clear();
}

}  // namespace game
