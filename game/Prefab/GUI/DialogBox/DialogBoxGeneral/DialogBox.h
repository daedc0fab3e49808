#pragma once
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace game {

/// Base of the general dialogs. A dialog works while the game is paused, and it takes every click
/// on the view that none of its own controls takes, so nothing beneath it is worked meanwhile.
class DialogBox : public eng::Control {
    ENG_CLASS(DialogBox, eng::Control)
public:
    DialogBox();

    /// Says the dialog is done, then frees it at the end of the frame.
    void Close();

    eng::Signal<> close;

    bool HasPoint(eng::Vec2) const override { return true; }
};

}  // namespace game
