#pragma once
#include <memory>
#include <string>

#include "engine/app/Options.h"

namespace eng {

class SceneTree;

/// Platform side of the frame loop: window, input events, picture and sound. The null backend does
/// nothing, so tests and headless runs need no display or sound card.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(const Options& options) = 0;
    /// Feeds pending platform events to the tree; false when the player closed the game.
    virtual bool PumpEvents(SceneTree& tree) = 0;
    virtual void Present(SceneTree& tree) = 0;
    /// Writes the last presented picture as PNG; false when the backend cannot.
    virtual bool SaveScreenshot(const std::string& file) { (void)file; return false; }
    virtual bool IsHeadless() const = 0;
    /// The signal (SIGINT, SIGTERM) that asked the run to stop, 0 when none did.
    virtual int StopSignal() const { return 0; }
};

std::unique_ptr<Backend> MakeNullBackend();
/// The SDL2 window backend with its window open; null when no real window could be opened (no
/// display, no renderer), with the reason in error. SDL's window-less video drivers count as no
/// display unless allowWindowless (tests of the event translation).
std::unique_ptr<Backend> MakeSdlBackend(const Options& options, std::string& error,
                                        bool allowWindowless = false);

/// Runs the frame loop until quit, a stop signal or the frame limit of the options. Returns the
/// process exit code: 128 + the signal when one stopped the run (no screenshot is written then).
int RunLoop(SceneTree& tree, Backend& backend, const Options& options);

}  // namespace eng
