#include "engine/app/Backend.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int sig) {
    g_stopSignal = sig;
}

// Shows nothing; a screenshot is drawn on demand with the software renderer, so a headless run
// can still show what a player would see.
class NullBackend final : public Backend {
public:
    ~NullBackend() override {
        if (handlersInstalled_) {
            sigaction(SIGINT, &oldInt_, nullptr);
            sigaction(SIGTERM, &oldTerm_, nullptr);
        }
    }
    // No window delivers a quit, so SIGINT and SIGTERM are read here; installed before the sound
    // starts, they also keep its library from taking the signals over.
    bool Init(const Options&) override {
        struct sigaction sa {};
        sa.sa_handler = OnStopSignal;
        sigemptyset(&sa.sa_mask);
        g_stopSignal = 0;
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
        handlersInstalled_ = true;
        return true;
    }
    bool PumpEvents(SceneTree&) override { return g_stopSignal == 0; }
    int StopSignal() const override { return g_stopSignal; }
    void Present(SceneTree& tree) override { tree_ = &tree; }
    bool SaveScreenshot(const std::string& file) override {
        if (!tree_) return false;
        SoftwareRenderer renderer;
        CanvasDrawer drawer;
        drawer.Draw(*tree_, renderer, Color(0, 0, 0, 1));
        Texture frame(renderer.Width(), renderer.Height());
        return renderer.ReadFrame(frame) && frame.SavePng(file);
    }
    bool IsHeadless() const override { return true; }

private:
    SceneTree* tree_ = nullptr;  // the tree RunLoop steps; it outlives the loop
    bool handlersInstalled_ = false;
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};
}  // namespace

std::unique_ptr<Backend> MakeNullBackend() {
    return std::make_unique<NullBackend>();
}

int RunLoop(SceneTree& tree, Backend& backend, const Options& options) {
    using Clock = std::chrono::steady_clock;
    const double step = 1.0 / 60.0;
    auto next = Clock::now();
    uint64_t frames = 0;
    while (!tree.IsQuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (!backend.PumpEvents(tree)) break;
        tree.Step(step);
        backend.Present(tree);
        ++frames;
        if (!backend.IsHeadless()) {
            // Fixed 60 Hz frames keep the game deterministic; sleep off what is left of each.
            next += std::chrono::microseconds(16667);
            auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > std::chrono::milliseconds(250))
                next = now;
        }
    }
    if (int sig = backend.StopSignal()) return 128 + sig;
    if (!options.screenshot.empty()) {
        if (!backend.SaveScreenshot(options.screenshot)) {
            LogLine("could not write screenshot '" + options.screenshot + "'");
            return 1;
        }
    }
    return 0;
}

}  // namespace eng
