#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Backend.h"
#include "engine/render/Window.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"

using namespace eng;

namespace {

// What the tree received, flattened for comparison.
struct Seen {
    std::vector<std::string> events;
    void Observe(SceneTree& tree) {
        tree.AddInputObserver([this](const InputEvent& e) {
            char buf[96];
            if (auto* k = dynamic_cast<const InputEventKey*>(&e)) {
                std::snprintf(buf, sizeof buf, "key %d %s%s", k->key, k->pressed ? "down" : "up",
                              k->echo ? " echo" : "");
            } else if (auto* b = dynamic_cast<const InputEventMouseButton*>(&e)) {
                std::snprintf(buf, sizeof buf, "button %d %s at %.0f,%.0f", static_cast<int>(b->button),
                              b->pressed ? "down" : "up", b->position.x, b->position.y);
            } else if (auto* m = dynamic_cast<const InputEventMouseMotion*>(&e)) {
                std::snprintf(buf, sizeof buf, "move to %.0f,%.0f", m->position.x, m->position.y);
            } else if (auto* t = dynamic_cast<const InputEventText*>(&e)) {
                std::snprintf(buf, sizeof buf, "text %s", t->text.c_str());
            } else {
                std::snprintf(buf, sizeof buf, "other");
            }
            events.push_back(buf);
        });
    }
};

// Counts how often the picture is drawn.
class DrawCounter : public Node2D {
public:
    using Node2D::Node2D;
    int draws = 0;
    void Draw(Renderer&) override { ++draws; }
};

// Runs SDL on its window-less "dummy" drivers for the length of a test.
struct DummyDrivers {
    DummyDrivers() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    ~DummyDrivers() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

}  // namespace

// A game that gets no real window must say so rather than run where nobody sees it.
TEST(SdlBackend, RefusesWindowlessDriversUnlessAllowed) {
    DummyDrivers dummy;
    std::string error;
    EXPECT_EQ(MakeSdlBackend(Options{}, error), nullptr);
    EXPECT_NE(error.find("dummy"), std::string::npos) << error;
}

// A hidden window is not drawn, though the game goes on; a screenshot still shows the current frame.
TEST(SdlBackend, HiddenWindowIsNotDrawn) {
    DummyDrivers dummy;
    Options options;
    options.screenshot = "unused.png";  // no vsync wait
    std::string error;
    auto backend = MakeSdlBackend(options, error, true);
    if (!backend) GTEST_SKIP() << "no SDL video driver: " << error;
    ASSERT_TRUE(backend->Init(options));
    SDL_Window* window = nullptr;  // the backend's only window
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);

    SceneTree tree;
    auto* counter = tree.GetRoot()->AddChild(std::make_unique<DrawCounter>("Counter"));
    backend->Present(tree);
    EXPECT_EQ(counter->draws, 1);
    SDL_HideWindow(window);
    backend->Present(tree);
    backend->Present(tree);
    EXPECT_EQ(counter->draws, 1);
    auto shot = std::filesystem::temp_directory_path() /
                ("lane-defence-hidden-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(backend->SaveScreenshot(shot.string()));
    std::filesystem::remove(shot);
    EXPECT_EQ(counter->draws, 2);
    SDL_ShowWindow(window);
    backend->Present(tree);
    EXPECT_EQ(counter->draws, 3);
}

// The SDL backend on SDL's window-less "dummy" video driver: platform events become the tree's input
// events, as a player's would.
TEST(SdlBackend, TranslatesPlatformEventsIntoInputEvents) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Options options;
    options.screenshot = "unused.png";  // no vsync wait
    std::string error;
    auto backend = MakeSdlBackend(options, error, true);
    if (!backend) GTEST_SKIP() << "no SDL video driver: " << error;
    ASSERT_TRUE(backend->Init(options));
    EXPECT_FALSE(backend->IsHeadless());
    EXPECT_EQ(Window::Get().GetSize(), Vec2(1050, 600));

    SceneTree tree;
    Seen seen;
    seen.Observe(tree);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_p;
    e.key.repeat = 1;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 200;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "名", sizeof e.text.text);
    SDL_PushEvent(&e);

    ASSERT_TRUE(backend->PumpEvents(tree));
    tree.Step(1.0 / 60);
    std::vector<std::string> want = {
        "key " + std::to_string(SDLK_p) + " down echo",
        "move to 300,200",
        "button 3 down at 10,20",
        // A wheel notch is a press and a release, at the pointer's last position.
        "button 5 down at 10,20",
        "button 5 up at 10,20",
        "text 名",
    };
    // Platform events of the dummy window (focus, exposure) may come first; compare the tail.
    ASSERT_GE(seen.events.size(), want.size());
    std::vector<std::string> tail(seen.events.end() - static_cast<long>(want.size()), seen.events.end());
    EXPECT_EQ(tail, want);

    backend->Present(tree);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(backend->PumpEvents(tree));
    backend.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}
