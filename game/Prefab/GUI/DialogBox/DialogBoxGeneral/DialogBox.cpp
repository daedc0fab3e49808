/*
 * Keeps dialogs processing during a pause, and closes them by announcing first and freeing second.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Handle.h"

namespace game {

ENG_REGISTER(DialogBox, "DialogBox") {
    ENG_METHOD(Close);
    ENG_SIGNAL(close);
}

DialogBox::DialogBox() {
    SetProcessMode(eng::ProcessMode::Always);
}

void DialogBox::Close() {
    if (IsQueuedForDeletion()) return;
    // A handler of close may delete this dialog during the emit, so the handle is checked before
    // QueueFree.
    eng::Weak<DialogBox> self(this);
    close.Emit();
    if (self) QueueFree();
}

}  // namespace game
