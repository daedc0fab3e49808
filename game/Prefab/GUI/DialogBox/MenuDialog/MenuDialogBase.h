#pragma once
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace game {

/// Base of the options dialogs: music and effect volumes, full screen, and whether the picture
/// keeps its aspect ratio. Like the general dialogs it works over the paused game and takes every
/// click on the view that its own controls do not.
class MenuDialogBase : public eng::Control {
    ENG_CLASS(MenuDialogBase, eng::Control)
public:
    MenuDialogBase();

    /// Says the dialog is done, then frees it at the end of the frame (wired to "BackButton").
    void Close();

    void SliderPressed();
    void SliderRelease(bool valueChange);
    /// A volume is stored only when its slider is let go after a change.
    void MusicValumChange(bool valueChanged);
    void SfxValumChange(bool valueChanged);
    void FullScreenCheckBoxPressed();
    void _3DAccelerationCheckBoxPressed();

    eng::Signal<> close;

    bool HasPoint(eng::Vec2) const override { return true; }

protected:
    void OnReady() override;

private:
    void StoreVolume(const char* slider, const char* category);
    void ShowSettings();
};

}  // namespace game
