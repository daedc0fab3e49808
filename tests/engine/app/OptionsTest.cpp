/*
 * Checks what Options::Parse makes of good and bad argument lists, then drives RunLoop with the
 * null backend on small scene trees. The loop tests build Options by hand, so they don't depend on
 * parsing, and judge a run by its return code, the tree's frame counter and the saved picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/Options.h"
#include "engine/render/ShapeNode2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"

#include <filesystem>
#include <unistd.h>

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
    // Number values must be whole: "12abc" fails on its tail, "1.5" on its fraction, and the long
    // run of nines because it fits no 64-bit integer.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},        {"--frames", "ten"}, {"--frames", "-3"}, {"--frames", ""},
        {"--seed", "1.5"},   {"--scene"},         {"--bogus"},        {"--frames", "99999999999999999999999"},
        {"--seed", "12abc"}, {"--data"},
        // an empty value would silently mean the default; a screenshot is taken at the frame limit
        {"--data", ""},      {"--scene", ""},     {"--screenshot", ""}, {"--screenshot", "x.png"},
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
            // Quit is requested while the counter reads 2 and the loop must return with it at 3,
            // so the counter advances once more after the request.
            if (GetTree()->GetFrame() == 2) GetTree()->Quit();
        }
    };
    SceneTree t2;
    t2.GetRoot()->Make<Quitter>();
    // No frame limit is set, so the run depends on Quit to end.
    Options unlimited;
    unlimited.headless = true;
    EXPECT_EQ(RunLoop(t2, *backend, unlimited), 0);
    EXPECT_EQ(t2.GetFrame(), 3u);
}

// Without a window the screenshot is drawn by the software renderer from the last frame's tree.
TEST(RunLoop, HeadlessScreenshotShowsTheLastFrame) {
    auto backend = MakeNullBackend();
    SceneTree tree;
    auto* box = tree.GetRoot()->Make<ShapeRect>("Box");
    box->position = {100, 100};
    box->size = {50, 40};
    box->color = Color(1, 0, 0, 1);
    Options o;
    o.headless = true;
    o.frames = 2;
    // The process id keeps test processes running at the same time from overwriting each other's
    // picture.
    auto file = std::filesystem::temp_directory_path() / ("ld-headless-" + std::to_string(::getpid()) + ".png");
    o.screenshot = file.string();
    ASSERT_EQ(RunLoop(tree, *backend, o), 0);
    auto shot = Texture::LoadFile(file);
    // Removed before the checks below, so a failing one leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1050);
    EXPECT_EQ(shot->Height(), 600);
    // This pixel is 20 right of and 20 below the box's position, within its 50 by 40 size; (10,
    // 10) lies outside it.
    const uint8_t* inside = shot->PixelAt(120, 120);
    const uint8_t* outside = shot->PixelAt(10, 10);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    EXPECT_EQ(outside[0], 0);
}
