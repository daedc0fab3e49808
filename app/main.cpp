/*
 * Builds the game in stages, each relying on the one before: options, then the data root and start
 * scene, then a backend, and last the scene tree that RunLoop drives until its result becomes the
 * exit status. A stage that fails ends the program early, with status 2 for a bad option and 1 for
 * the later checks.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/HugePageHeap.h"
#include "engine/app/Options.h"
#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"
#include "engine/scene/SceneTree.h"
#include "game/GameMain.h"

int main(int argc, char** argv) {
    eng::RestartWithHugePageHeap(argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::Options options = eng::Options::Parse(args);
    if (options.help) {
        std::fputs(eng::Options::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "lane-defence: %s (see --help)\n", options.error.c_str());
        return 2;
    }
    if (!options.dataRoot.empty()) eng::Paths::SetDataRoot(options.dataRoot);
    // Checked before anything loads, so a wrong data root gives one line instead of one per file.
    const std::filesystem::path& dataRoot = eng::Paths::DataRoot();
    std::error_code ec;
    // The error_code overloads make a path that cannot be read count as not found instead of
    // throwing.
    if (!std::filesystem::is_directory(dataRoot, ec)) {
        std::fprintf(
            stderr,
            "lane-defence: data directory %s not found; point --data DIR or LANE_DEFENCE_DATA at it\n",
            dataRoot.string().c_str());
        return 1;
    }
    std::string start = options.scene.empty() ? game::DefaultStartScene() : options.scene;
    if (!std::filesystem::exists(eng::Paths::Resolve(start, ".scene"), ec)) {
        std::fprintf(stderr, "lane-defence: start scene '%s' not found under %s\n", start.c_str(),
                     dataRoot.string().c_str());
        return 1;
    }

    // Declared before the tree, so on return the tree is destroyed while the backend still exists.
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
    // Seeded before the services and the start scene are made, so anything they draw from the
    // tree's generator already follows the given seed.
    if (options.seedGiven) tree.GetRandom().Seed(options.seed);
    game::CreateServices(tree);
    if (!eng::ResourceLoader::LoadScene(start)) return 1;
    if (!tree.ChangeSceneToFile(start)) return 1;
    return eng::RunLoop(tree, *backend, options);
}
