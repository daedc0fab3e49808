#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/render/Texture.h"
#include "engine/resource/Paths.h"

using namespace eng;

namespace {

bool HaveXvfbRun() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

double Dist(const uint8_t* px, int r, int g, int b) {
    return std::abs(px[0] - r) + std::abs(px[1] - g) + std::abs(px[2] - b);
}

}  // namespace

// Runs the real game with the SDL2 backend under a virtual X display and checks the picture of a
// sample screen of shapes, a button and a missing picture. Skipped where xvfb-run is not installed.
TEST(Screenshot, SdlBackendDrawsTheSampleScreen) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
    std::filesystem::path exe = Paths::ExecutableDir() / "lane-defence";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "game executable not built beside the tests";
    auto shot =
        std::filesystem::temp_directory_path() / ("lane-defence-shot-" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(shot);
    // The display and bus libraries under the window keep allocations until exit, which a leak-checking
    // build would report as the game's; memory errors are still caught.
    // The game writes its first save at start; keep it out of the real user's data directory.
    auto home = std::filesystem::temp_directory_path() / ("lane-defence-home-" + std::to_string(::getpid()));
    std::string cmd = "XDG_DATA_HOME='" + home.string() +
                      "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' '" +
                      exe.string() +
                      "' --data '" LD_TEST_DATA "' --scene render/SampleScreen --frames 3 --screenshot '" +
                      shot.string() + "' > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    if (rc != 0) rc = std::system(cmd.c_str());  // xvfb-run -a can lose a race for a display number
    std::filesystem::remove_all(home);
    ASSERT_EQ(rc, 0) << cmd;
    auto tex = Texture::LoadFile(shot);
    ASSERT_TRUE(tex) << "no screenshot written";
    std::filesystem::remove(shot);
    ASSERT_EQ(tex->Width(), 1050);
    ASSERT_EQ(tex->Height(), 600);

    std::set<uint32_t> colours;
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 1050; x += 7) {
            const uint8_t* p = tex->PixelAt(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 6u) << "the picture is blank";

    struct Spot {
        const char* what;
        int x, y, r, g, b;
    };
    const Spot spots[] = {
        {"sky", 500, 300, 0x87, 0xc3, 0xeb},  {"ground", 950, 570, 0x3c, 0x8c, 0x3c},
        {"sun", 850, 130, 0xff, 0xd2, 0x1e},  {"button", 455, 180, 0xe0, 0x78, 0x14},
        {"roof", 690, 330, 0xc8, 0x32, 0x28}, {"missing picture placeholder", 160, 500, 0xe2, 0x15, 0xe2},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        const uint8_t* p = tex->PixelAt(s.x, s.y);
        // The virtual display's pointer may rest on the button, which then shows its hover colour.
        bool hovered = std::string(s.what) == "button" && Dist(p, 0xf0, 0xa0, 0x40) < 24;
        EXPECT_TRUE(Dist(p, s.r, s.g, s.b) < 24 || hovered)
            << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
    // The Chinese title draws white glyph pixels in its box.
    int white = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 380; x < 680; ++x)
            if (Dist(tex->PixelAt(x, y), 255, 255, 255) < 30) ++white;
    EXPECT_GT(white, 100);
}
