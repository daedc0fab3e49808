/*
 * Turns a press on a profile's button into a choose signal that carries the button's caption.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/UserItem/UserItem.h"

#include "engine/core/ClassDB.h"

namespace game {

ENG_REGISTER(UserItem, "UserItem") {
    ENG_METHOD(Pressed);
    ENG_SIGNAL(choose);
}

void UserItem::Pressed() {
    const std::string user = GetText();
    choose.Emit(user);
}

}  // namespace game
