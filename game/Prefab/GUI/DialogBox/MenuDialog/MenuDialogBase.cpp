/*
 * Connects the options controls to the settings, which live in the audio manager and the window,
 * not here. A deferred ShowSettings first copies the present values into the controls; after that
 * the handlers carry the player's changes the other way.
 */
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBase.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Handle.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/HSlider.h"
#include "engine/render/Window.h"
#include "game/Core/AudioManager.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(MenuDialogBase, "MenuDialogBase") {
    ENG_METHOD(Close);
    ENG_METHOD(SliderPressed);
    ENG_METHOD(SliderRelease);
    ENG_METHOD(MusicValumChange);
    ENG_METHOD(SfxValumChange);
    ENG_METHOD(FullScreenCheckBoxPressed);
    ENG_METHOD(_3DAccelerationCheckBoxPressed);
    ENG_SIGNAL(close);
}

MenuDialogBase::MenuDialogBase() {
    SetProcessMode(eng::ProcessMode::Always);
}

void MenuDialogBase::OnReady() {
    eng::Control::OnReady();
    PlayButtonSound(kGraveButtonSound);
    // At the end of the frame, once the sliders' own ranges from the scene are in place.
    eng::Weak<MenuDialogBase> self(this);
    // The weak handle covers a dialog freed before the deferred call runs, when a captured this
    // would dangle.
    CallDeferred([self] {
        if (MenuDialogBase* d = self.Get()) d->ShowSettings();
    });
}

// Uses the setters without signals, so that filling in the controls does not set off handlers that
// write the values back.
void MenuDialogBase::ShowSettings() {
    AudioManager* audio = AudioManager::Instance();
    if (auto* music = GetNodeAs<eng::HSlider>("MusicHSlider"))
        music->SetValueNoSignal(audio ? audio->VolumGet("Music") : 1.0);
    if (auto* sfx = GetNodeAs<eng::HSlider>("SfxHSlider"))
        sfx->SetValueNoSignal(audio ? audio->VolumGet("Sfx") : 1.0);
    eng::Window& window = eng::Window::Get();
    if (auto* box = GetNodeAs<eng::BaseButton>("FullScreenCheckBox"))
        box->SetPressedNoSignal(window.IsFullscreen());
    if (auto* box = GetNodeAs<eng::BaseButton>("3DAccelerationCheckBox"))
        box->SetPressedNoSignal(window.IsKeepAspect());
}

void MenuDialogBase::Close() {
    // A second call before the dialog is freed must not emit close again.
    if (IsQueuedForDeletion()) return;
    eng::Weak<MenuDialogBase> self(this);
    close.Emit();
    // A listener of close may already have freed the dialog, so the handle is checked before the
    // object is used again.
    if (self) QueueFree();
}

void MenuDialogBase::SliderPressed() {
    PlayButtonSound();
}

void MenuDialogBase::SliderRelease(bool) {
    PlayButtonSound();
}

void MenuDialogBase::StoreVolume(const char* slider, const char* category) {
    auto* s = GetNodeAs<eng::HSlider>(slider);
    AudioManager* audio = AudioManager::Instance();
    if (s && audio) audio->VolumSet(category, s->GetValue());
}

void MenuDialogBase::MusicValumChange(bool valueChanged) {
    if (valueChanged) StoreVolume("MusicHSlider", "Music");
}

void MenuDialogBase::SfxValumChange(bool valueChanged) {
    if (valueChanged) StoreVolume("SfxHSlider", "Sfx");
}

void MenuDialogBase::FullScreenCheckBoxPressed() {
    PlayButtonSound();
    // Relies on the box having toggled before this runs: its state is taken as the new mode.
    if (auto* box = GetNodeAs<eng::BaseButton>("FullScreenCheckBox"))
        eng::Window::Get().SetFullscreen(box->IsPressed());
}

// Despite the name, this box sets whether the window keeps its aspect ratio.
void MenuDialogBase::_3DAccelerationCheckBoxPressed() {
    PlayButtonSound();
    if (auto* box = GetNodeAs<eng::BaseButton>("3DAccelerationCheckBox"))
        eng::Window::Get().SetKeepAspect(box->IsPressed());
}

}  // namespace game
