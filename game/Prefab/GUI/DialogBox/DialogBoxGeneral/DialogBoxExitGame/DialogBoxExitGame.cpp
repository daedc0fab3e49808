/*
 * Registers both answers of the quit question: the true one asks the scene tree to quit, the false
 * one only closes.
 */
#include "game/Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"

#include "engine/core/ClassDB.h"
#include "engine/scene/SceneTree.h"

namespace game {

ENG_REGISTER(DialogBoxExitGame, "DialogBoxExitGame") {
    ENG_METHOD(TrueButtonPressed);
    ENG_METHOD(FalseButtonPressed);
}

void DialogBoxExitGame::TrueButtonPressed() {
    if (eng::SceneTree* tree = GetTree()) tree->Quit();
}

}  // namespace game
