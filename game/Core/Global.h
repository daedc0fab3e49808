#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/PackedScene.h"

namespace eng {
class SceneTree;
}

namespace game {

/// Changes screens with the full clean-up, remembers the screen left last, and holds the debug
/// switches and the local players' direction actions.
class Global : public eng::Node {
    ENG_CLASS(Global, eng::Node)
public:
    static constexpr const char* kMainMenu = "Scene/MainMenu/MainMenu";

    Global();

    static Global* Find(eng::SceneTree* tree);

    /// Where the optional battle music folder "Music" is looked for.
    std::string gamePath;
    bool debug = false;
    bool debugShowInformation = false;
    /// The screen the last SceneChange left, as a scene (not a live node), for "back" buttons.
    std::shared_ptr<eng::PackedScene> preScene;
    std::vector<std::vector<std::string>> playerKey = {{"P1Up", "P1Down", "P1Left", "P1Right"},
                                                       {"P2Up", "P2Down", "P2Left", "P2Right"},
                                                       {"P3Up", "P3Down", "P3Left", "P3Right"}};
    int playerNum = 1;

    /// Leaves the current screen for `scene` with the full clean-up. Nothing happens for none.
    void SceneChange(std::shared_ptr<eng::PackedScene> scene);
    /// The same clean-up, then the current screen is loaded again; preScene stays.
    void SceneReload();
    /// The MP3 file at `path` as a stream (looping when `loop`); none when the file is missing or
    /// cannot be decoded, so the caller falls back to its configured stream.
    std::shared_ptr<eng::AudioStream> LoadMP3(const std::string& path, bool loop = true);
    /// The JSON value of the file at `path`, none when it is missing or not valid JSON.
    eng::Value LoadJson(const std::string& path);

    void Process(double delta) override;

private:
    void CleanUp();
};

}  // namespace game
