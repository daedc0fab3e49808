#pragma once
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioStream.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/InputEvent.h"
#include "engine/scene/SceneTree.h"
#include "game/Core/AudioManager.h"
#include "game/Core/GameSaveManager.h"
#include "game/Core/Global.h"
#include "game/GameMain.h"
#include "game/Prefab/GUI/DialogBox/DialogPlacement.h"
#include "game/Script/Button/ButtonSound.h"
#include "tests/game/GameTestEnv.h"

namespace gametest {

/// The game's services and data, with two plain screens beside them ("TestScreen/Chooser", then
/// "TestScreen/Battle", so the battle's previous screen is the chooser) and a private save. Input
/// goes in as the window's would and takes effect on the next frame.
class DialogFixture : public GameTestEnv {
protected:
    static constexpr const char* kChooser = "TestScreen/Chooser";
    static constexpr const char* kBattle = "TestScreen/Battle";

    void SetUp() override {
        GameTestEnv::SetUp();
        // The packaged data, plus the test screens, under one root.
        fs::path root = userDir / "data";
        fs::create_directories(root);
        for (auto& entry : fs::directory_iterator(LD_GAME_DATA))
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const char* screen : {kChooser, kBattle})
            WriteFile(root / (std::string(screen) + ".scene"),
                      R"({ "root": { "class": "Node2D", "name": "Screen" } })");
        UseDataRoot(root);
        tree = std::make_unique<eng::SceneTree>();
        previousTree_ = eng::SceneTree::Current();
        eng::SceneTree::SetCurrent(tree.get());
        game::CreateServices(*tree);
        // Installed by the first control in the game; here the pointer must be followed from the start.
        eng::Gui::Install(*tree);
        global = game::Global::Find(tree.get());
        save = game::GameSaveManager::Find(tree.get());
        audio = game::AudioManager::Instance();
        ASSERT_TRUE(global && save && audio);
        ASSERT_TRUE(tree->ChangeSceneToFile(kChooser));
        Frame();
        global->SceneChange(eng::ResourceLoader::LoadScene(kBattle));
        Frame();
        ASSERT_EQ(tree->GetCurrentScenePath(), kBattle);
        click = eng::AudioStream::Load(game::kButtonClickSound);
        grave = eng::AudioStream::Load(game::kGraveButtonSound);
        ASSERT_TRUE(click && grave);
    }
    void TearDown() override {
        tree.reset();
        eng::SceneTree::SetCurrent(previousTree_);
        GameTestEnv::TearDown();
    }

    eng::Node* Screen() const { return tree->GetCurrentScene(); }
    void Frame() { tree->Step(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    /// Opens a dialog as its openers do: the game paused, the dialog under the screen at the view's
    /// middle. `setup` runs before it enters the screen.
    template <typename T, typename F>
    T* Open(const std::string& scene, F setup) {
        auto made = game::MakeFromScene<T>(scene);
        EXPECT_TRUE(made) << scene;
        if (!made) return nullptr;
        setup(*made);
        tree->SetPaused(true);
        T* dialog = game::PlaceDialog(Screen(), std::move(made));
        Frame();
        return dialog;
    }
    template <typename T>
    T* Open(const std::string& scene) {
        return Open<T>(scene, [](T&) {});
    }

    /// The middle of a control in view coordinates.
    static eng::Vec2 Middle(const eng::Control& c) { return c.GetGlobalTransform().Xform(c.GetSize() * 0.5); }

    void Move(eng::Vec2 p) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        e->position = p;
        tree->PushInput(std::move(e));
        Frame();
    }
    void MouseButton(eng::Vec2 p, bool down) {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->position = p;
        e->pressed = down;
        e->button = eng::MouseButton::Left;
        tree->PushInput(std::move(e));
        Frame();
    }
    void Click(eng::Vec2 p) {
        Move(p);
        MouseButton(p, true);
        MouseButton(p, false);
    }
    void Click(const eng::Control* c) {
        ASSERT_TRUE(c);
        Click(Middle(*c));
    }
    void Key(int key, bool down) {
        auto e = std::make_unique<eng::InputEventKey>();
        e->key = key;
        e->pressed = down;
        tree->PushInput(std::move(e));
        Frame();
    }
    /// "PressUI" (bound to Enter) pressed and let go.
    void PressUI() {
        Key(SDLK_RETURN, true);
        Key(SDLK_RETURN, false);
    }
    /// Points at the control and works it with "PressUI".
    void PressUIOn(const eng::Control* c) {
        ASSERT_TRUE(c);
        Move(Middle(*c));
        PressUI();
    }
    void Type(const std::string& text) {
        auto e = std::make_unique<eng::InputEventText>();
        e->text = text;
        tree->PushInput(std::move(e));
        Frame();
    }

    /// Sounds of the stream now playing (or about to) through the audio service.
    int Playing(const std::shared_ptr<eng::AudioStream>& stream) const {
        int n = 0;
        for (auto& child : audio->Children())
            if (auto* m = dynamic_cast<game::AudioPlayerMember*>(child.get());
                m && !m->IsQueuedForDeletion() && m->GetStream() == stream)
                ++n;
        return n;
    }

    std::unique_ptr<eng::SceneTree> tree;
    game::Global* global = nullptr;
    game::GameSaveManager* save = nullptr;
    game::AudioManager* audio = nullptr;
    std::shared_ptr<eng::AudioStream> click;
    std::shared_ptr<eng::AudioStream> grave;

private:
    eng::SceneTree* previousTree_ = nullptr;
};

}  // namespace gametest
