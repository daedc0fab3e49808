#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/Options.h"
#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/GameMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::Options options = eng::Options::Parse(args);
    if (options.help) {
        std::fputs(eng::Options::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "lane-defence: %s\n%s", options.error.c_str(), eng::Options::Usage());
        return 2;
    }
    if (!options.dataRoot.empty()) eng::Paths::SetDataRoot(options.dataRoot);

    std::unique_ptr<eng::Backend> backend;
    if (!options.headless) {
        std::string error;
        backend = eng::MakeSdlBackend(options, error);
        if (!backend) {
            std::fprintf(stderr, "lane-defence: no window could be opened (%s); run with --headless\n",
                         error.c_str());
            return 1;
        }
    } else {
        backend = eng::MakeNullBackend();
    }
    if (!backend->Init(options)) return 1;

    eng::SceneTree tree;
    if (options.seedGiven) tree.GetRandom().Seed(options.seed);
    game::CreateServices(tree);
    std::string start = options.scene.empty() ? game::DefaultStartScene() : options.scene;
    if (!eng::ResourceLoader::LoadScene(start)) {
        std::fprintf(stderr, "lane-defence: start scene '%s' not found under %s\n", start.c_str(),
                     eng::Paths::DataRoot().string().c_str());
        return 1;
    }
    if (!tree.ChangeSceneToFile(start)) return 1;
    return eng::RunLoop(tree, *backend, options);
}
