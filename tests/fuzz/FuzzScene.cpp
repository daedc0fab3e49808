// Scenes from arbitrary JSON, instanced on a tree with the game's services and stepped a few frames.
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/PackedScene.h"
#include "engine/scene/SceneTree.h"
#include "game/GameMain.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    // The save service writes its first save; keep it out of the real user's data directory.
    fuzz::TempUserDir("ld-fuzz-scene");
    auto json = fuzz::Parse(data, size);
    if (!json || !json->is_object()) return 0;
    auto scene = std::make_shared<eng::PackedScene>();
    scene->SetPath("Fuzz/Input");
    scene->SetData(std::move(*json));
    {
        eng::SceneTree tree;
        game::CreateServices(tree);
        if (auto root = scene->Instantiate()) {
            tree.ChangeSceneToNode(std::move(root));
            for (int i = 0; i < 4; ++i) tree.Step(1.0 / 60.0);
        }
    }
    fuzz::ClearLog();
    return 0;
}
