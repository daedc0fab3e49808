#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/Options.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

TEST(Options, ReadsEveryFlag) {
    Options o = Options::Parse({"--scene", "Scene/X/X", "--headless", "--frames", "120", "--seed", "42",
                                "--data", "/tmp/d", "--screenshot", "out.png"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(o.scene, "Scene/X/X");
    EXPECT_TRUE(o.headless);
    ASSERT_TRUE(o.frames.has_value());
    EXPECT_EQ(*o.frames, 120u);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataRoot, "/tmp/d");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_FALSE(o.help);

    Options none = Options::Parse({});
    EXPECT_TRUE(none.error.empty());
    EXPECT_FALSE(none.frames.has_value());
    EXPECT_FALSE(none.seedGiven);
    EXPECT_FALSE(none.headless);
    EXPECT_TRUE(Options::Parse({"--help"}).help);
    EXPECT_TRUE(Options::Parse({"-h"}).help);
}

TEST(Options, BadCommandLinesGiveAnError) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},        {"--frames", "ten"}, {"--frames", "-3"}, {"--frames", ""},
        {"--seed", "1.5"},   {"--scene"},         {"--bogus"},        {"--frames", "99999999999999999999999"},
        {"--seed", "12abc"}, {"--data"},
    };
    for (const auto& args : cases) {
        Options o = Options::Parse(args);
        EXPECT_FALSE(o.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(RunLoop, StopsAfterTheFrameLimitOrOnQuit) {
    auto backend = MakeNullBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->IsHeadless());
    Options o;
    o.headless = true;
    o.frames = 7;
    SceneTree tree;
    EXPECT_EQ(RunLoop(tree, *backend, o), 0);
    EXPECT_EQ(tree.GetFrame(), 7u);

    struct Quitter : Node {
        void Process(double) override {
            if (GetTree()->GetFrame() == 2) GetTree()->Quit();
        }
    };
    SceneTree t2;
    t2.GetRoot()->Make<Quitter>();
    Options unlimited;
    unlimited.headless = true;
    EXPECT_EQ(RunLoop(t2, *backend, unlimited), 0);
    EXPECT_EQ(t2.GetFrame(), 3u);
}
