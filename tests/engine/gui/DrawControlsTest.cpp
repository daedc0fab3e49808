/*
 * Draws controls with the software renderer and checks single pixels. The fixture writes
 * one-colour pictures to a temporary folder, the controls load them by path, and a draw of the
 * whole tree fills the renderer that the tests then sample. Sample points lie well away from the
 * expected edges, so rounding at a border does not matter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/gui/Button.h"
#include "engine/gui/Panel.h"
#include "engine/gui/ProgressBar.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

bool Near(Color a, Color b) {
    const double t = 3.0 / 255;
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// Pictures written to a temporary folder and named by absolute path, as data paths may be.
struct PictureFixture : ::testing::Test {
    // The process id keeps test programs running at the same time from deleting each other's
    // pictures.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lane-defence-gui-" + std::to_string(::getpid()));
    SceneTree tree;
    SoftwareRenderer renderer;
    CanvasDrawer drawer;

    PictureFixture() { std::filesystem::create_directories(dir); }
    ~PictureFixture() override { std::filesystem::remove_all(dir); }

    // Writes an opaque picture of one colour and returns its full path. The alpha of c is ignored.
    // A failed save marks the test as failed but does not stop it.
    std::string Solid(const char* name, int w, int h, Color c) {
        Texture t(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = t.PixelAt(x, y);
                p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
                p[2] = static_cast<uint8_t>(c.b * 255), p[3] = 255;
            }
        auto file = dir / name;
        EXPECT_TRUE(t.SavePng(file));
        return file.string();
    }
    // Redraws the tree on black before reading. Calling renderer.PixelAt directly reads the
    // picture of the last draw, so the first read after changing a control has to go through here.
    Color At(int x, int y) {
        drawer.Draw(tree, renderer, Color(0, 0, 0, 1));
        return renderer.PixelAt(x, y);
    }
};

}  // namespace

TEST_F(PictureFixture, TextureProgressBarCutsTheProgressPictureInItsDirection) {
    auto* bar = tree.GetRoot()->Make<TextureProgressBar>("Bar");
    bar->SetTextureUnder(Solid("under.png", 100, 20, Color(0, 0, 1)));
    bar->SetTextureProgress(Solid("progress.png", 100, 20, Color(0, 1, 0)));
    bar->size = {100, 20};
    bar->maxValue = 200;
    // 50 of 200 fills 25 of the 100 pixels: x 20 shows the progress picture and x 30 the one
    // beneath.
    bar->SetValue(50);  // a quarter
    EXPECT_TRUE(Near(At(20, 10), Color(0, 1, 0)));
    EXPECT_TRUE(Near(renderer.PixelAt(30, 10), Color(0, 0, 1)));
    // The filled quarter is now x 75 to 100.
    bar->fillMode = FillMode::RightToLeft;
    EXPECT_TRUE(Near(At(80, 10), Color(0, 1, 0)));
    EXPECT_TRUE(Near(renderer.PixelAt(70, 10), Color(0, 0, 1)));
    // Upwards, a quarter of the 20 rows is y 15 to 20, so y 18 is filled and y 10 is not.
    bar->fillMode = FillMode::BottomToTop;
    EXPECT_TRUE(Near(At(50, 18), Color(0, 1, 0)));
    EXPECT_TRUE(Near(renderer.PixelAt(50, 10), Color(0, 0, 1)));
    EXPECT_EQ(bar->GetMinimumSize(), Vec2(100, 20));
}

TEST_F(PictureFixture, TextureRectStretchModes) {
    auto* rect = tree.GetRoot()->Make<TextureRect>("Pic");
    rect->SetTexturePath(Solid("pic.png", 10, 20, Color(1, 0, 0)));
    rect->size = {100, 40};
    EXPECT_TRUE(Near(At(90, 35), Color(1, 0, 0)));        // scaled over the whole rectangle
    // The scale is the smaller of 100 / 10 and 40 / 20, so 2, which leaves 80 pixels of width to
    // split between both sides.
    rect->stretchMode = StretchMode::KeepAspectCentered;  // 20 by 40, centred: x 40..60
    EXPECT_TRUE(Near(At(50, 20), Color(1, 0, 0)));
    EXPECT_TRUE(Near(renderer.PixelAt(30, 20), Color(0, 0, 0)));
    // Unscaled at the top left, the picture covers x 0 to 10 and y 0 to 20.
    rect->stretchMode = StretchMode::Keep;
    EXPECT_TRUE(Near(At(5, 15), Color(1, 0, 0)));
    EXPECT_TRUE(Near(renderer.PixelAt(15, 15), Color(0, 0, 0)));
}

TEST_F(PictureFixture, TextureButtonShowsItsStates) {
    auto* b = tree.GetRoot()->Make<TextureButton>("B");
    b->SetTextureNormal(Solid("normal.png", 10, 10, Color(1, 0, 0)));
    b->SetTexturePressed(Solid("pressed.png", 10, 10, Color(0, 1, 0)));
    b->SetTextureDisabled(Solid("disabled.png", 10, 10, Color(0.5, 0.5, 0.5)));
    b->size = {10, 10};
    b->toggleMode = true;
    EXPECT_TRUE(Near(At(5, 5), Color(1, 0, 0)));
    b->SetPressedNoSignal(true);
    EXPECT_TRUE(Near(At(5, 5), Color(0, 1, 0)));
    // The button is still pressed here, so this also checks that the disabled picture wins over
    // the pressed one.
    b->disabled = true;
    EXPECT_TRUE(Near(At(5, 5), Color(0.5, 0.5, 0.5)));
}

TEST_F(PictureFixture, PanelAndProgressBarDraw) {
    auto* panel = tree.GetRoot()->Make<Panel>("P");
    panel->size = {100, 100};
    panel->backgroundColor = Color(0, 0, 1, 1);
    panel->borderWidth = 0;
    auto* bar = panel->Make<ProgressBar>("Bar");
    bar->position = {10, 10};
    bar->size = {80, 10};
    bar->fillColor = Color(0, 1, 0, 1);
    // The bar covers x 10 to 90 and keeps its default range. A value of 50 must put the end of the
    // fill between x 30 and x 70; the point (50, 50) lies below the bar and shows the panel.
    bar->SetValue(50);
    EXPECT_TRUE(Near(At(50, 50), Color(0, 0, 1)));
    EXPECT_TRUE(Near(renderer.PixelAt(30, 15), Color(0, 1, 0)));
    EXPECT_FALSE(Near(renderer.PixelAt(70, 15), Color(0, 1, 0)));
}
