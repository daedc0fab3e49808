/*
 * Drives the title screen, whose buttons either change the scene or open a dialog. The scene
 * changes need a current profile, while the option, exit and profile dialogs need the select
 * animation to be at rest. Every dialog goes through `OpenDialog`, which disables the buttons and
 * pauses the tree, and the dialog's `close` signal reverses both. The clouds keep themselves
 * going, as the end of one path draws the next, and `Process` watches for a change of profile to
 * rewrite the sign.
 */
#include "game/Scene/MainMenu/MainMenu.h"

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonSprite.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/ClassDB.h"
#include "engine/gui/Label.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBox.h"
#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"
#include "game/Prefab/GUI/DialogBox/MenuDialog/MenuDialogBase.h"
#include "game/Script/Button/ButtonSound.h"

namespace game {

ENG_REGISTER(MainMenu, "MainMenu") {
    ENG_METHOD(FireButtonPressed);
    ENG_METHOD(AdventureModeButtonPressed);
    ENG_METHOD(OptionButtonPressed);
    ENG_METHOD(ExitButtonPressed);
    ENG_METHOD(WoodFileButtonPressed);
    ENG_METHOD(AnimeFinish);
    ENG_METHOD(NewUser);
    ENG_METHOD(CloudRandom);
    ENG_METHOD(ButtonUnalive);
    ENG_METHOD(ButtonAlive);
}

namespace {

// `CloudRandom` draws an index from 0 to 5 into this list, so a change in its length needs a
// change in that range.
constexpr const char* kClouds[] = {"Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5", "Cloud6"};

/// The `close` signal of either kind of dialog; null for anything else.
eng::Signal<>* CloseSignal(eng::Node* dialog) {
    // The two dialog classes each have their own `close` member, so each is tried in turn. Null
    // makes `OpenDialog` give up, as such a dialog could never lift the pause.
    if (auto* d = dynamic_cast<DialogBox*>(dialog)) return &d->close;
    if (auto* d = dynamic_cast<MenuDialogBase*>(dialog)) return &d->close;
    return nullptr;
}

}  // namespace

void MainMenu::OnReady() {
    eng::Node2D::OnReady();
    // A lasting player that plays on under the paused dialogs.
    if (auto* audio = AudioManager::Instance())
        if (auto music = eng::AudioStream::Load(kMusic, true))
            audio->AudioPlay(music, "Music", 0.0, false, true);
    for (const char* name : {"%CloudSprite", "%GrassSprite"})
        if (auto* sprite = GetNodeAs<eng::SkeletonSprite>(name)) sprite->SetTimeScale(0.1);
    if (auto* hand = GetNodeAs<eng::SkeletonSprite>("%ZombieHandSprite")) {
        // A time scale of 0 holds the hand still at the start of "default".
        hand->SetTimeScale(0.0);
        hand->SetAnimation("default", false);
    }
    // Connected before the first path is set, so that its end already leads to another.
    if (auto* cloud = GetNodeAs<eng::SkeletonSprite>("%CloudSprite"))
        cloud->animationCompleted.Connect(this, [this](auto*, auto*, auto) { CloudRandom(); });
    CloudRandom();
}

void MainMenu::CloudRandom() {
    auto* cloud = GetNodeAs<eng::SkeletonSprite>("%CloudSprite");
    if (!cloud || !GetTree()) return;
    // Both ends of the range can be drawn: 0 gives "Cloud1" and 5 gives "Cloud6". The path does
    // not loop.
    cloud->SetAnimation(kClouds[GetTree()->GetRandom().RandiRange(0, 5)], false);
}

void MainMenu::Process(double) {
    auto* save = GameSaveManager::Find(GetTree());
    if (!save) return;
    const std::string user = save->GetUser();
    // The sign keeps its text until a profile is current; it is written again only on a change.
    if (user.empty() || user == signUser_) return;
    // A user named "Player" reads as "Player!". The name is remembered without the mark, so the
    // comparison above works on the bare name.
    if (auto* label = GetNodeAs<eng::Label>("%WoodNameLabel")) label->SetText(user + "!");
    signUser_ = user;
}

bool MainMenu::HasProfile() const {
    const auto* save = GameSaveManager::Find(GetTree());
    // A missing save manager counts as having no profile, so the level buttons do nothing then
    // either.
    return save && !save->GetUser().empty();
}

bool MainMenu::SelectPlaying() const {
    const auto* player = GetNodeAs<eng::AnimationPlayer>("%SelectAnimationPlayer");
    // Without the animation player nothing counts as playing, and the dialogs can still be opened.
    return player && player->IsPlaying();
}

void MainMenu::FireButtonPressed() {
    auto* global = Global::Find(GetTree());
    if (!HasProfile() || !global) return;
    global->SceneChange(eng::ResourceLoader::LoadScene(kLevelChooseScene));
}

void MainMenu::AdventureModeButtonPressed() {
    auto* global = Global::Find(GetTree());
    if (!HasProfile() || !global) return;
    global->SceneChange(eng::ResourceLoader::LoadScene(kAdventureScene));
}

void MainMenu::OptionButtonPressed() {
    if (!SelectPlaying()) OpenDialog(kOptionDialog, true);
}

void MainMenu::ExitButtonPressed() {
    if (!SelectPlaying()) OpenDialog(kExitDialog, true);
}

void MainMenu::WoodFileButtonPressed() {
    if (!SelectPlaying()) OpenDialog(kUserDialog, true);
}

void MainMenu::AnimeFinish(const std::string& name) {
    // Other animations pass through here without effect.
    if (name == "Enter" && !HasProfile()) NewUser();
}

void MainMenu::NewUser() {
    // No click sound, because this dialog can open without a button press.
    OpenDialog(kNewUserDialog, false);
}

void MainMenu::OpenDialog(const char* scene, bool click) {
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    auto made = MakeSceneNode(scene);
    auto* control = dynamic_cast<eng::Control*>(made.get());
    eng::Signal<>* close = CloseSignal(made.get());
    // Both checks come before anything changes: on failure `made` still owns the node and frees
    // it, and the menu stays usable.
    if (!control || !close) return;
    // Ownership leaves `made` here and is taken up again as a `Control` in the `PlaceDialog` call
    // below.
    made.release();
    if (click) PlayButtonSound();
    ButtonUnalive();
    tree->SetPaused(true);
    // Connected before the dialog is placed, so a `close` sent from then on finds its listener.
    // The tree is fetched again inside because the handler runs later.
    close->Connect(this, [this] {
        ButtonAlive();
        if (eng::SceneTree* t = GetTree()) t->SetPaused(false);
    });
    PlaceDialog(this, std::unique_ptr<eng::Control>(control));
}

void MainMenu::ButtonUnalive() {
    // Names that are not found in the scene are skipped.
    for (const char* name : kButtons)
        if (auto* button = GetNodeAs<eng::Control>(std::string("%") + name)) button->SetDisabled(true);
}

// Enables every listed button whatever its state was before the dialog, so one disabled for
// another reason comes back on too.
void MainMenu::ButtonAlive() {
    for (const char* name : kButtons)
        if (auto* button = GetNodeAs<eng::Control>(std::string("%") + name)) button->SetDisabled(false);
}

}  // namespace game
