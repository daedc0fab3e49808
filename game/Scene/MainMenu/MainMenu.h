#pragma once
#include <string>

#include "engine/scene/Node2D.h"

namespace eng {
class Control;
}

namespace game {

/// The title screen: the current profile's name on the wooden sign, the menu music, drifting
/// clouds, and the way to the level chooser, the adventure map and the dialogs. On the first
/// start it asks for a profile name once its opening animation has ended.
class MainMenu : public eng::Node2D {
    ENG_CLASS(MainMenu, eng::Node2D)
public:
    static constexpr const char* kMusic = "Assets/Audio/BGM/MainMenu.wav";
    static constexpr const char* kLevelChooseScene = "Scene/LevelChoose/LevelChooseScene";
    static constexpr const char* kAdventureScene = "Scene/Map/Adventure/AdventureMapHouse";
    static constexpr const char* kOptionDialog =
        "Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu";
    static constexpr const char* kExitDialog =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame";
    static constexpr const char* kNewUserDialog =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxNewUser/DialogBoxNewUser";
    static constexpr const char* kUserDialog =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxUser/DialogBoxUser";
    /// The seven buttons that a dialog disables, by node name.
    static constexpr const char* kButtons[] = {
        "HelpTextureButton", "OptionTextureButton", "QuitTextureButton", "WoodFileButton",
        "FireNormalButton",  "AdventureModeButton", "RogueModeButton"};

    // Wired in the screen.
    void FireButtonPressed();
    void AdventureModeButtonPressed();
    void OptionButtonPressed();
    void ExitButtonPressed();
    void WoodFileButtonPressed();
    /// An animation of the screen has finished; after "Enter" without a profile, the name dialog.
    void AnimeFinish(const std::string& name);

    void NewUser();
    /// A new cloud path, chosen at random; again each time the last one ends.
    void CloudRandom();
    void ButtonUnalive();
    void ButtonAlive();

    void Process(double delta) override;

protected:
    void OnReady() override;

private:
    /// The screens behind the level buttons read the current profile's save.
    bool HasProfile() const;
    bool SelectPlaying() const;
    /// Disables the buttons, pauses the game and shows the dialog until its `close`.
    void OpenDialog(const char* scene, bool click);

    /// The profile whose name the sign shows.
    std::string signUser_;
};

}  // namespace game
