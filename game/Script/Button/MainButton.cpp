/*
 * Writes the button's caption into its label and, after a short wait for layout, fits the label to
 * the button's width.
 */
#include "game/Script/Button/MainButton.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(MainButton, "MainButton") {
    ENG_PROP(text);
    ENG_METHOD(ButtonPressed);
}

void MainButton::OnReady() {
    ParseImageButton::OnReady();
    if (auto* label = GetNodeAs<eng::Label>("TextLabel")) label->SetText(text);
    StartTask(FitCaption());
}

eng::Task MainButton::FitCaption() {
    // After the first layout, once the button has its final size.
    co_await eng::Wait(0.01);
    auto* label = GetNodeAs<eng::Label>("TextLabel");
    if (!label) co_return;
    // For a button 200 px wide the label becomes 180 px wide, running from x 10 to 190.
    label->SetSize({size.x - 20, size.y});
    label->SetPosition({10, 0});
}

void MainButton::ButtonPressed() {
    PlayButtonSound();
}

}  // namespace game
