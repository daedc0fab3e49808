/*
 * Walks through the profile dialogs as a player would and checks the save data, the written save
 * file and the list's selection after each action. The list dialog opens the create, rename and
 * delete dialogs as its own children, and while one of them is open its alive flag is false and it
 * takes no action. The selected profile, editUser, is separate from the current one in the save
 * until a dialog confirms a change. Tests remove the save file just before the decisive press, so
 * that its presence afterwards proves a write.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/LineEdit.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxDeleteUser/DialogBoxDeleteUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxRenameUser/DialogBoxRenameUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/DialogBoxUser.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/UserItem/UserItem.h"
#include "tests/game/Prefab/GUI/DialogFixture.h"

namespace gametest {
namespace {

// Adds helpers for filling the save, finding live items and sub-dialogs, and counting how often a
// dialog reports that it closed.
class ProfileDialogTest : public DialogFixture {
protected:
    // The current profile is chosen after all have been added, so it is the given one whatever
    // adding did to it. The names add to those already saved; loops that need a fresh start delete
    // the old ones first.
    void Profiles(std::initializer_list<const char*> names, const char* current) {
        for (const char* n : names) save->AddUser(n);
        save->ChangeUser(current);
    }
    game::DialogBoxUser* OpenList() {
        auto* list =
            Open<game::DialogBoxUser>("Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/DialogBoxUser");
        // Counts close signals, so a test can tell a dialog that closed once from one that never
        // closed or signalled twice.
        if (list) list->close.Connect(list, [this] { ++closed; });
        return list;
    }
    game::DialogBoxNewUser* OpenNewUser() {
        auto* d = Open<game::DialogBoxNewUser>(game::DialogBoxUser::kNewUserScene);
        if (d) d->close.Connect(d, [this] { ++closed; });
        return d;
    }
    static eng::Control* Part(eng::Node* dialog, const char* name) {
        return dialog->GetNodeAs<eng::Control>(name);
    }

    // Items waiting for deletion can still be among the children after the list is rebuilt. They
    // are left out, or old names would appear beside the new ones.
    static std::vector<game::UserItem*> Items(game::DialogBoxUser* list) {
        std::vector<game::UserItem*> out;
        for (auto& c : list->GetNodeOrNull("UserContainer")->Children())
            if (auto* item = dynamic_cast<game::UserItem*>(c.get()); item && !item->IsQueuedForDeletion())
                out.push_back(item);
        return out;
    }
    static std::vector<std::string> Names(game::DialogBoxUser* list) {
        std::vector<std::string> out;
        for (auto* item : Items(list)) out.push_back(item->GetText());
        return out;
    }
    static game::UserItem* Item(game::DialogBoxUser* list, const std::string& name) {
        for (auto* item : Items(list))
            if (item->GetText() == name) return item;
        return nullptr;
    }
    /// The pressed item's name ("" for none, "several" when more than one shows pressed).
    static std::string PressedItem(game::DialogBoxUser* list) {
        std::string out;
        // With A and B both pressed, A is stored first and B turns the result into "several", so a
        // broken single selection can't pass as a correct one.
        for (auto* item : Items(list))
            if (item->IsPressed()) out = out.empty() ? item->GetText() : "several";
        return out;
    }
    // Finds the first live child of the given dialog type, or null. A closed one that still awaits
    // deletion doesn't count.
    template <typename T>
    static T* SubDialog(game::DialogBoxUser* list) {
        for (auto& c : list->Children())
            if (auto* d = dynamic_cast<T*>(c.get()); d && !d->IsQueuedForDeletion()) return d;
        return nullptr;
    }
    void EnterName(eng::Node* dialog, const std::string& name) {
        auto* edit = dialog->GetNodeAs<eng::LineEdit>("NameLineEdit");
        // A failed assert leaves just this helper; the calling test goes on.
        ASSERT_TRUE(edit);
        // The click gives the field the keyboard focus that Type relies on. Clearing matters for
        // renaming, where the field already holds the old name.
        Click(edit);
        edit->Clear();
        Type(name);
    }
    /// Forgets the written save, so that the next write shows.
    void ForgetSaveFile() { fs::remove(SaveFile()); }
    bool SaveWritten() const { return fs::exists(SaveFile()); }

    int closed = 0;
};

// With no profile yet there is nothing to go back to, so the dialog offers no cancel button and
// stays open until a name is entered.
TEST_F(ProfileDialogTest, FirstStartOffersOnlyItsReadyButtonAndNeedsAName) {
    auto* dialog = OpenNewUser();
    ASSERT_TRUE(dialog);
    eng::Weak<game::DialogBoxNewUser> alive(dialog);
    EXPECT_FALSE(Part(dialog, "ReadyButton")->IsVisible());
    EXPECT_FALSE(Part(dialog, "CancelButton")->IsVisible());
    EXPECT_TRUE(Part(dialog, "ReadyButtonNewUser")->IsVisible());

    // The name is still empty, so the press must neither close the dialog nor create a profile.
    Click(Part(dialog, "ReadyButtonNewUser"));
    EXPECT_TRUE(alive);
    EXPECT_TRUE(save->GetUserList().empty());

    // A name outside ASCII, which must also reach the save file unchanged.
    EnterName(dialog, "小明");
    ForgetSaveFile();
    PressUIOn(Part(dialog, "ReadyButtonNewUser"));
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(save->GetUser(), "小明");
    ASSERT_TRUE(SaveWritten());
    EXPECT_NE(ReadFile(SaveFile())->find("小明"), std::string::npos);
}

// Creating B while B exists is refused and the dialog stays. The current profile must not switch
// to B as a side effect of the attempt.
TEST_F(ProfileDialogTest, ATakenNameKeepsTheNameDialogsOpen) {
    Profiles({"A", "B"}, "A");
    auto* create = OpenNewUser();
    EXPECT_TRUE(Part(create, "ReadyButton")->IsVisible());
    EXPECT_TRUE(Part(create, "CancelButton")->IsVisible());
    EXPECT_FALSE(Part(create, "ReadyButtonNewUser")->IsVisible());
    eng::Weak<game::DialogBoxNewUser> createAlive(create);
    EnterName(create, "B");
    Click(Part(create, "ReadyButton"));
    EXPECT_TRUE(createAlive);
    EXPECT_EQ(save->GetUser(), "A");
    Click(Part(create, "CancelButton"));
    Frame();
    EXPECT_FALSE(createAlive);
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"A", "B"}));

    // Three names that renaming B has to refuse: one taken by another profile, its own unchanged
    // name, and an empty one.
    for (const char* name : {"A", "B", ""}) {
        SCOPED_TRACE(name);
        // The callback says which profile is renamed, and the field must then start with that
        // name.
        auto* rename = Open<game::DialogBoxRenameUser>(
            game::DialogBoxUser::kRenameUserScene, [](game::DialogBoxRenameUser& d) { d.changeUser = "B"; });
        EXPECT_EQ(rename->GetNodeAs<eng::LineEdit>("NameLineEdit")->GetText(), "B");
        eng::Weak<game::DialogBoxRenameUser> renameAlive(rename);
        EnterName(rename, name);
        Click(Part(rename, "ReadyButton"));
        EXPECT_TRUE(renameAlive);
        EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(save->GetUser(), "A");
        // Closes the refused dialog, so the next pass opens a new one over nothing.
        rename->CancelButtonPressed();
        Frame();
    }
}

// A is current and B is selected. Renaming B to C makes C current and leaves it in B's place in
// the list.
TEST_F(ProfileDialogTest, RenamingAnotherProfileMakesItCurrentAndWrites) {
    Profiles({"A", "B"}, "A");
    auto* list = OpenList();
    Click(Item(list, "B"));
    EXPECT_EQ(list->editUser, "B");
    Click(Part(list, "RenameButton"));
    auto* rename = SubDialog<game::DialogBoxRenameUser>(list);
    ASSERT_TRUE(rename);
    // The list is locked as long as its sub-dialog is open and must be unlocked again once that
    // closes.
    EXPECT_FALSE(list->alive);
    EXPECT_EQ(rename->changeUser, "B");
    // The panel has its middle at (525, 300) although the dialog is a child of the list.
    EXPECT_EQ(Middle(*Part(rename, "PanelTextureRect")), (eng::Vec2{525, 300}));

    EnterName(rename, "C");
    ForgetSaveFile();
    Click(Part(rename, "ReadyButton"));
    Frame();
    EXPECT_EQ(save->GetUser(), "C");
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(list->alive);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "C"}));
    // The list has to rebuild its items and carry the selection over to the new name, since no
    // item called B is left.
    EXPECT_EQ(PressedItem(list), "C");
    EXPECT_EQ(list->editUser, "C");
}

TEST_F(ProfileDialogTest, DeletingMovesTheSelectionToTheCurrentOrTheFirstProfile) {
    // In the second case A and C remain, so A, the first, becomes current. In the third B and C
    // remain, so it is B. In the first case A was current all along and just the selection moves
    // to it.
    const struct {
        const char* current;
        const char* deleted;
        const char* selected;  // afterwards, and current
    } cases[] = {
        {"A", "B", "A"},  // the selected profile, not the current one
        {"B", "B", "A"},  // the current one: the first remaining becomes current
        {"A", "A", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " current, " + c.deleted + " deleted");
        // Removes what the previous pass left behind, so that each pass starts with exactly A, B
        // and C.
        for (const std::string& u : save->GetUserList()) save->DeleteUser(u);
        Profiles({"A", "B", "C"}, c.current);
        auto* list = OpenList();
        Click(Item(list, c.deleted));
        Click(Part(list, "DeleteButton"));
        auto* del = SubDialog<game::DialogBoxDeleteUser>(list);
        ASSERT_TRUE(del);
        EXPECT_EQ(del->deleteUser, c.deleted);
        ForgetSaveFile();
        // Confirms the deletion; the frame after it lets the sub-dialog go and the list catch up.
        Click(Part(del, "TrueButton"));
        Frame();
        EXPECT_TRUE(SaveWritten());
        EXPECT_FALSE(save->HasUser(c.deleted));
        EXPECT_EQ(save->GetUser(), c.selected);
        EXPECT_EQ(list->editUser, c.selected);
        EXPECT_EQ(PressedItem(list), c.selected);
        EXPECT_EQ(Names(list).size(), 2u);
        EXPECT_TRUE(list->alive);
        list->CancelButtonPressed();
        Frame();
    }
}

// The selection stays on B, the profile that was to be deleted, and does not jump back to the
// current one.
TEST_F(ProfileDialogTest, DecliningTheDeletionChangesAndWritesNothing) {
    Profiles({"A", "B"}, "A");
    auto* list = OpenList();
    Click(Item(list, "B"));
    Click(Part(list, "DeleteButton"));
    auto* del = SubDialog<game::DialogBoxDeleteUser>(list);
    ASSERT_TRUE(del);
    // Removed after the dialogs are open, so a file found later could come from nothing but the
    // refusal.
    ForgetSaveFile();
    Click(Part(del, "FalseButton"));
    Frame();
    EXPECT_FALSE(SaveWritten());
    EXPECT_EQ(save->GetUserList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(list->editUser, "B");
    EXPECT_EQ(PressedItem(list), "B");
    EXPECT_TRUE(list->alive);
}

TEST_F(ProfileDialogTest, TheLastProfileCannotBeDeleted) {
    Profiles({"A"}, "A");
    auto* list = OpenList();
    EXPECT_TRUE(Part(list, "DeleteButton")->IsDisabled());
    // A click on the disabled button must not open the dialog either.
    Click(Part(list, "DeleteButton"));
    EXPECT_FALSE(SubDialog<game::DialogBoxDeleteUser>(list));
    // Added behind the list's back: the button has to follow the number of profiles by itself
    // within a frame, without the list being opened again.
    save->AddUser("B");
    Frame();
    EXPECT_FALSE(Part(list, "DeleteButton")->IsDisabled());
}

// Two barriers are checked in turn: input can't reach the covered list, and direct calls to its
// handlers do nothing while it is locked.
TEST_F(ProfileDialogTest, TheListIgnoresEverythingWhileASubDialogIsOpen) {
    Profiles({"A", "B"}, "A");
    auto* list = OpenList();
    eng::Weak<game::DialogBoxUser> listAlive(list);
    Click(Part(list, "CreateUserButton"));
    auto* create = SubDialog<game::DialogBoxNewUser>(list);
    ASSERT_TRUE(create);
    EXPECT_TRUE(Part(create, "CancelButton")->IsVisible());

    // The sub-dialog covers the list: its items and buttons are not reached, by click or by PressUI.
    game::UserItem* b = Item(list, "B");
    Click(b);
    PressUIOn(b);
    EXPECT_FALSE(b->IsPressed());
    // Reached another way, the list still takes no action.
    b->Pressed();
    list->RenameButtonPressed();
    list->DeleteButtonPressed();
    list->CreateUserButtonPressed();
    list->FinishButtonPressed();
    list->CancelButtonPressed();
    Frame();
    EXPECT_EQ(list->editUser, "A");
    EXPECT_TRUE(listAlive);
    EXPECT_EQ(closed, 0);
    // Still the same dialog, so the create handler did not open a second one or replace the first.
    EXPECT_EQ(SubDialog<game::DialogBoxNewUser>(list), create);
    EXPECT_FALSE(SubDialog<game::DialogBoxRenameUser>(list));
    EXPECT_FALSE(SubDialog<game::DialogBoxDeleteUser>(list));
    EXPECT_EQ(save->GetUser(), "A");
}

// The new profile goes to the end of the list, becomes current and takes the selection from A.
TEST_F(ProfileDialogTest, AProfileMadeFromTheListIsCurrentAndSelected) {
    Profiles({"A"}, "A");
    auto* list = OpenList();
    Click(Part(list, "CreateUserButton"));
    auto* create = SubDialog<game::DialogBoxNewUser>(list);
    ASSERT_TRUE(create);
    EnterName(create, "新人");
    Click(Part(create, "ReadyButton"));
    Frame();
    EXPECT_EQ(save->GetUser(), "新人");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "新人"}));
    EXPECT_EQ(list->editUser, "新人");
    EXPECT_EQ(PressedItem(list), "新人");
    EXPECT_TRUE(list->alive);
}

TEST_F(ProfileDialogTest, FinishMakesTheSelectionCurrentAndCancelLeavesIt) {
    // Both buttons close the list. Finish makes the selected B current and writes the save; cancel
    // leaves A current and writes nothing.
    const struct {
        const char* button;
        const char* current;
        bool written;
    } cases[] = {{"FinishButton", "B", true}, {"CancelButton", "A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        for (const std::string& u : save->GetUserList()) save->DeleteUser(u);
        Profiles({"A", "B"}, "A");
        // Reset for each pass, as the fixture lives through the whole loop.
        closed = 0;
        auto* list = OpenList();
        eng::Weak<game::DialogBoxUser> alive(list);
        Click(Item(list, "B"));
        EXPECT_EQ(PressedItem(list), "B");
        // Selecting an item changes nothing in the save until the list is finished.
        EXPECT_EQ(save->GetUser(), "A");
        ForgetSaveFile();
        PressUIOn(Part(list, c.button));
        Frame();
        EXPECT_FALSE(alive);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(save->GetUser(), c.current);
        EXPECT_EQ(SaveWritten(), c.written);
    }
}

}  // namespace
}  // namespace gametest
