#include <gtest/gtest.h>

#include "engine/core/LiveCount.h"
#include "tests/game/Scene/ScreenFixture.h"

namespace gametest {
namespace {

class FrontEndVisit : public ScreenFixture {};

// A round of the front end's screens leaves nothing behind. The first round fills the caches, so
// the level is taken after it.
TEST_F(FrontEndVisit, ARoundOfTheScreensReturnsTheLiveCountsToTheirLevel) {
    Profile();
    auto round = [&] {
        for (const char* screen : {game::Global::kMainMenu, "Scene/LevelChoose/LevelChooseScene",
                                   "Scene/Map/Adventure/AdventureMapHouse", "Scene/Home/Home"}) {
            global->SceneChange(eng::ResourceLoader::LoadScene(screen));
            Frames(90);
            ASSERT_EQ(tree->GetCurrentScenePath(), screen) << log;
        }
        global->SceneChange(eng::ResourceLoader::LoadScene(kChooser));
        Frames(2);
    };
    round();
    const eng::LiveCounts level = eng::GetLiveCounts();
    round();
    const eng::LiveCounts after = eng::GetLiveCounts();
    EXPECT_EQ(after.objects, level.objects);
    EXPECT_EQ(after.nodes, level.nodes);
    EXPECT_EQ(after.tasks, level.tasks);
    EXPECT_EQ(after.tweens, level.tweens);
    EXPECT_EQ(after.timers, level.timers);
}

}  // namespace
}  // namespace gametest
