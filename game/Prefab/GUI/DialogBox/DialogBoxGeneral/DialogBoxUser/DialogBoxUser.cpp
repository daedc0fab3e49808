/*
 * Lists the save's profiles as grouped buttons and keeps the picked name in editUser. Item presses
 * arrive at Choose through the choose signal. The rename, delete and create buttons go through
 * OpenSubDialog, which clears alive until the new dialog's close signal runs the matching handler;
 * that handler brings the list and editUser back in line with the save. A pick made in the list
 * becomes the current profile only when the finish button is pressed.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/DialogBoxUser.h"

#include "engine/core/ClassDB.h"
#include "engine/gui/BaseButton.h"
#include "engine/resource/ResourceLoader.h"
#include "game/Core/GameSaveManager.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxDeleteUser/DialogBoxDeleteUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxRenameUser/DialogBoxRenameUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/UserItem/UserItem.h"
#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"

namespace game {

ENG_REGISTER(DialogBoxUser, "DialogBoxUser") {
    ENG_PROP(editUser);
    ENG_PROP(alive);
    ENG_METHOD(RenameButtonPressed);
    ENG_METHOD(FinishButtonPressed);
    ENG_METHOD(DeleteButtonPressed);
    ENG_METHOD(CancelButtonPressed);
    ENG_METHOD(CreateUserButtonPressed);
    ENG_METHOD(Rebuild);
}

void DialogBoxUser::OnReady() {
    DialogBox::OnReady();
    Rebuild();
}

void DialogBoxUser::Rebuild() {
    auto* save = GameSaveManager::Find(GetTree());
    eng::Node* container = GetNodeOrNull("UserContainer");
    if (!save || !container) return;
    for (auto& child : container->Children()) {
        // Gone from sight, layout and the group now; freed with the frame.
        if (auto* old = dynamic_cast<UserItem*>(child.get())) {
            old->Hide();
            old->SetButtonGroup(nullptr);
        }
        // The child stays in the container until it is freed, so the loop can walk the children
        // undisturbed.
        child->QueueFree();
    }
    auto group = eng::ResourceLoader::Load<eng::ButtonGroup>(kUserButtonGroup);
    const std::string current = save->GetUser();
    for (const std::string& user : save->GetUserList()) {
        auto item = MakeFromScene<UserItem>(kUserItemScene);
        if (!item) return;
        item->SetText(user);
        item->SetButtonGroup(group);
        item->choose.Connect(this, [this](const std::string& u) { Choose(u); });
        UserItem* added = container->AddChild(std::move(item));
        // If no listed profile is the current one, editUser keeps its old value; DeleteClosed
        // relies on this to notice that a new selection is needed.
        if (user == current) {
            added->SetPressedNoSignal(true);
            editUser = user;
        }
    }
}

// Right after a Rebuild the old items are still children, perhaps with the same caption, so those
// queued for deletion are passed over.
UserItem* DialogBoxUser::ItemOf(const std::string& user) const {
    eng::Node* container = GetNodeOrNull("UserContainer");
    if (!container) return nullptr;
    for (auto& child : container->Children())
        if (auto* item = dynamic_cast<UserItem*>(child.get());
            item && !item->IsQueuedForDeletion() && item->GetText() == user)
            return item;
    return nullptr;
}

void DialogBoxUser::Process(double) {
    auto* save = GameSaveManager::Find(GetTree());
    if (auto* del = GetNodeAs<eng::Control>("DeleteButton"); del && save)
        del->SetDisabled(save->GetUserList().size() <= 1);
}

void DialogBoxUser::Choose(const std::string& user) {
    if (alive) editUser = user;
}

bool DialogBoxUser::OpenSubDialog(std::unique_ptr<DialogBox> dialog, void (DialogBoxUser::*done)()) {
    if (!dialog) return false;
    // Cleared only once a dialog exists: if none could be made, no close signal would come to set
    // it again.
    alive = false;
    DialogBox* placed = PlaceDialog(this, std::move(dialog));
    // The close signal does not say what the player answered, so the handlers look in the save
    // instead.
    placed->close.Connect(this, [this, done] { (this->*done)(); });
    return true;
}

void DialogBoxUser::RenameButtonPressed() {
    if (!alive) return;
    auto dialog = MakeFromScene<DialogBoxRenameUser>(kRenameUserScene);
    if (dialog) dialog->changeUser = editUser;
    OpenSubDialog(std::move(dialog), &DialogBoxUser::RenameClosed);
}

void DialogBoxUser::DeleteButtonPressed() {
    if (!alive) return;
    auto dialog = MakeFromScene<DialogBoxDeleteUser>(kDeleteUserScene);
    if (dialog) dialog->deleteUser = editUser;
    OpenSubDialog(std::move(dialog), &DialogBoxUser::DeleteClosed);
}

void DialogBoxUser::CreateUserButtonPressed() {
    if (!alive) return;
    OpenSubDialog(MakeFromScene<DialogBoxNewUser>(kNewUserScene), &DialogBoxUser::CreateClosed);
}

void DialogBoxUser::RenameClosed() {
    // The renamed profile is already current, so Rebuild selects it. A cancel also selects the
    // current profile: with A current and B picked, the selection returns to A.
    Rebuild();
    alive = true;
}

void DialogBoxUser::DeleteClosed() {
    alive = true;
    auto* save = GameSaveManager::Find(GetTree());
    if (!save || save->HasUser(editUser)) return;  // declined: nothing changed
    Rebuild();
    if (save->HasUser(editUser)) return;  // the current profile's item took the selection
    std::vector<std::string> users = save->GetUserList();
    // Reached when the save's current profile is not in the list either. The first remaining
    // profile is selected, but is not made current until finish.
    editUser = users.empty() ? "" : users.front();
    if (UserItem* first = ItemOf(editUser)) first->SetPressedNoSignal(true);
}

void DialogBoxUser::CreateClosed() {
    Rebuild();
    if (auto* save = GameSaveManager::Find(GetTree())) editUser = save->GetUser();
    alive = true;
}

void DialogBoxUser::FinishButtonPressed() {
    if (!alive) return;
    auto* save = GameSaveManager::Find(GetTree());
    // A selection missing from the save leaves the current profile alone, and the dialog still
    // closes.
    if (save && save->HasUser(editUser)) save->ChangeUser(editUser);
    Close();
}

void DialogBoxUser::CancelButtonPressed() {
    if (alive) Close();
}

}  // namespace game
