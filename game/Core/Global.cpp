/*
 * Moves the game from one screen to another and reads loose files for other code. A change records
 * the screen being left in preScene, resets the state that outlives a screen, and only then hands
 * the new scene to the tree. A reload takes the same path but leaves preScene alone. The node
 * keeps processing while the tree is paused, so the restart action is still polled then.
 */
#include "game/Core/Global.h"

#include <span>

#include "engine/core/ClassDB.h"
#include "engine/input/Input.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameInputController.h"
#include "game/Core/ObjectManager.h"
#include "game/Core/TutorialManager.h"

namespace game {

ENG_REGISTER(Global, "Global") {
    ENG_PROP(gamePath);
    ENG_PROP(debug);
    ENG_PROP(debugShowInformation);
    ENG_PROP(preScene);
    ENG_PROP(playerKey);
    ENG_PROP(playerNum);
    ENG_METHOD(SceneChange);
    ENG_METHOD(SceneReload);
    ENG_METHOD(LoadMP3, eng::Value(true));
    ENG_METHOD(LoadJson);
}

Global::Global() : eng::Node("Global") {
    gamePath = eng::Paths::ExecutableDir().string();
    // The debug restart must work on a paused screen too.
    SetProcessMode(eng::ProcessMode::Always);
    Make<GameInputController>();
}

Global* Global::Find(eng::SceneTree* tree) {
    if (!tree) tree = eng::SceneTree::Current();
    return tree ? tree->GetServiceAs<Global>("Global") : nullptr;
}

// The scene is taken by value, so a caller may pass preScene itself: the parameter keeps that
// scene alive while preScene is overwritten below.
void Global::SceneChange(std::shared_ptr<eng::PackedScene> scene) {
    eng::SceneTree* tree = GetTree();
    if (!tree || !scene) return;
    const std::string& leaving = tree->GetCurrentScenePath();
    // Without a current scene path preScene becomes null, and BattleAward::GoBack then falls back
    // to the main menu.
    preScene = leaving.empty() ? nullptr : eng::ResourceLoader::LoadScene(leaving);
    CleanUp();
    tree->ChangeSceneToPacked(std::move(scene));
}

void Global::SceneReload() {
    eng::SceneTree* tree = GetTree();
    if (!tree) return;
    CleanUp();
    tree->ReloadCurrentScene();
}

// The tree is used without a check, so a caller must first make sure there is one, as SceneChange
// and SceneReload do. Services that are not found are skipped.
void Global::CleanUp() {
    eng::SceneTree* tree = GetTree();
    tree->SetPaused(false);
    if (auto* battle = BattleManager::Find(tree)) battle->battleStart = false;
    if (auto* pools = tree->GetServiceAs<ObjectManager>("ObjectManager")) pools->Clear();
    if (auto* audio = tree->GetServiceAs<AudioManager>("AudioManager")) audio->AudioStopAll();
    if (auto* tutorial = TutorialManager::Find(tree)) tutorial->TutorialClear();
    tree->SetTimeScale(1.0);
}

std::shared_ptr<eng::AudioStream> Global::LoadMP3(const std::string& path, bool loop) {
    auto bytes = eng::Paths::ReadText(path);
    if (!bytes) return nullptr;
    auto data = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    // An undecodable file comes back as a silent stream, after a line saying why.
    auto stream = eng::AudioStream::FromBytes(data, loop, path);
    return stream->IsSilent() ? nullptr : stream;
}

eng::Value Global::LoadJson(const std::string& path) {
    return eng::ResourceLoader::LoadJson(path);
}

void Global::Process(double) {
    if (!debug || !eng::Input::Get().IsActionJustPressed("ReStart")) return;
    // A developer's shortcut: straight to the main menu, without the clean-up.
    if (eng::SceneTree* tree = GetTree()) tree->ChangeSceneToFile(kMainMenu);
}

}  // namespace game
