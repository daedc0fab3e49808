/*
 * Runs the game in an SDL2 window. MakeSdlBackend calls Open, which creates the window and
 * renderer or gives a reason for failing; Init then starts text input and sound. In each frame
 * PumpEvents translates SDL events into engine input events in view coordinates, and Present draws
 * the tree and places the picture in the window. Both mouse positions and the picture's place come
 * from the mapping of the shared SdlWindow, so its size must follow the real window.
 */
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "engine/audio/AudioServer.h"
#include "engine/gui/Gui.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneTree.h"

namespace eng {

namespace {

// Keeps the engine's idea of the window size in step with SDL's. It borrows the SDL_Window, which
// SdlBackend destroys after this object.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(SDL_Window* w) : w_(w) { Refresh(); }
    void Refresh() {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w_, &ww, &wh);
        SetSizeFromBackend(Vec2(ww, wh));
    }

protected:
    void ApplyFullscreen(bool on) override {
        SDL_SetWindowFullscreen(w_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Read the size back at once, so the mapping is updated without waiting for the size event
        // in PumpEvents.
        Refresh();
    }

private:
    SDL_Window* w_;
};

// Extra buttons, such as the side buttons of a mouse, map to None, and PumpEvents drops those.
MouseButton ToButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        default:
            return MouseButton::None;
    }
}

class SdlBackend final : public Backend {
public:
    // The order matters. The active window is cleared before window_ goes, and the wrappers are
    // reset by hand because members are otherwise destroyed after this body, when the SDL handles
    // they point to would be gone. The SDL renderer goes before its window, and the video
    // subsystem last. The null checks let this also clean up after an Open that stopped halfway.
    ~SdlBackend() override {
        Window::SetActive(nullptr);
        AudioServer::Get().Shutdown();
        renderer_.reset();
        window_.reset();
        for (SDL_Joystick* j : joysticks_) SDL_JoystickClose(j);
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    }

    // Opens the window and its renderer; false with the reason in error when there is no real window.
    bool Open(const Options& options, bool allowWindowless, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        // Set as soon as video is up, so that the destructor shuts it down even when a later step
        // of Open fails.
        videoUp_ = true;
        // Without a display SDL falls back to drivers that draw nowhere; a player would get an
        // invisible game that runs until killed.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!allowWindowless && IsWindowless(driver)) {
            error = std::string("no display: SDL found only its window-less '") + driver + "' video driver";
            return false;
        }
        // The result is ignored: without joystick support the game still runs on mouse and
        // keyboard.
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        sdlWindow_ = SDL_CreateWindow("Lane Defence", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(Renderer::kViewWidth),
                                      static_cast<int>(Renderer::kViewHeight), flags);
        if (!sdlWindow_) {
            error = std::string("the window could not be opened: ") + SDL_GetError();
            return false;
        }
        // A screenshot run must not wait for the display's refresh.
        Uint32 rflags =
            SDL_RENDERER_TARGETTEXTURE | (options.screenshot.empty() ? SDL_RENDERER_PRESENTVSYNC : 0);
        sdlRenderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_ACCELERATED | rflags);
        // Without a suitable accelerated driver, the slower software one still gives a playable
        // window.
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_SOFTWARE | rflags);
        if (!sdlRenderer_) {
            error = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
        if (!renderer_->Ok()) {
            error = std::string("no render target: ") + SDL_GetError();
            return false;
        }
        window_ = std::make_unique<SdlWindow>(sdlWindow_);
        // Registered last, once nothing in Open can fail any more, so a failed Open never
        // publishes a window.
        Window::SetActive(window_.get());
        return true;
    }

    bool Init(const Options&) override {
        // SDL sends SDL_TEXTINPUT events only while text input is started.
        SDL_StartTextInput();
        // Sound is optional: without a device the game plays silently.
        AudioServer::InitSdl();
        return true;
    }

    bool PumpEvents(SceneTree& tree) override {
        // The tree is first available here, so the GUI is installed on the first call, before any
        // event is pushed, and only once.
        if (!guiInstalled_) {
            Gui::Install(tree);
            guiInstalled_ = true;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    // Events still queued behind the quit are left unread; RunLoop ends without
                    // stepping the tree again.
                    return false;
                case SDL_WINDOWEVENT:
                    // SIZE_CHANGED is sent for resizes by the user and for those made through SDL
                    // calls; SDL_WINDOWEVENT_RESIZED would miss the latter.
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->Refresh();
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    auto ev = std::make_unique<InputEventKey>();
                    ev->key = e.key.keysym.sym;
                    ev->pressed = e.type == SDL_KEYDOWN;
                    // A held key arrives as repeated SDL_KEYDOWN events, so echo tells the repeats
                    // from the first press.
                    ev->echo = e.key.repeat != 0;
                    tree.PushInput(std::move(ev));
                    break;
                }
                // Typed text comes apart from the key events, since layouts, dead keys and input
                // methods decide which characters a key press yields.
                case SDL_TEXTINPUT: {
                    auto ev = std::make_unique<InputEventText>();
                    ev->text = e.text.text;
                    tree.PushInput(std::move(ev));
                    break;
                }
                case SDL_MOUSEMOTION: {
                    auto ev = std::make_unique<InputEventMouseMotion>();
                    ev->position = window_->ScreenToView(Vec2(e.motion.x, e.motion.y));
                    // Both ends of the movement are mapped and then subtracted, so the picture's
                    // offset cancels and only its scale remains. With a 100-point bar on the left
                    // and a scale of 2, a move from 280 to 300 maps to 90 and 100, giving 10.
                    Vec2 prev =
                        window_->ScreenToView(Vec2(e.motion.x - e.motion.xrel, e.motion.y - e.motion.yrel));
                    ev->relative = ev->position - prev;
                    mouse_ = ev->position;
                    tree.PushInput(std::move(ev));
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    MouseButton b = ToButton(e.button.button);
                    if (b == MouseButton::None) break;
                    auto ev = std::make_unique<InputEventMouseButton>();
                    ev->button = b;
                    ev->pressed = e.type == SDL_MOUSEBUTTONDOWN;
                    ev->position = window_->ScreenToView(Vec2(e.button.x, e.button.y));
                    mouse_ = ev->position;
                    tree.PushInput(std::move(ev));
                    break;
                }
                case SDL_MOUSEWHEEL: {
                    // Purely horizontal scrolling has no vertical part and sends nothing.
                    if (e.wheel.y == 0) break;
                    // A notch is a press and a release at once, as wheel "buttons" are read.
                    MouseButton b = e.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
                    // With a flipped direction SDL reports the values reversed, so the swap undoes
                    // it: y = 1 becomes WheelDown.
                    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                        b = b == MouseButton::WheelUp ? MouseButton::WheelDown : MouseButton::WheelUp;
                    // One wheel event gives one press and release pair, whatever the size of y.
                    // The position is the last one stored by a motion or button event.
                    for (bool down : {true, false}) {
                        auto ev = std::make_unique<InputEventMouseButton>();
                        ev->button = b;
                        ev->pressed = down;
                        ev->position = mouse_;
                        tree.PushInput(std::move(ev));
                    }
                    break;
                }
                case SDL_JOYDEVICEADDED: {
                    // Here which is a device index, while removal and button events carry an
                    // instance id. The event therefore sends the id of the opened joystick, so
                    // that its later events name the same device. SDL sends button events only for
                    // joysticks that are open.
                    SDL_Joystick* j = SDL_JoystickOpen(e.jdevice.which);
                    if (!j) break;
                    joysticks_.push_back(j);
                    auto ev = std::make_unique<InputEventJoypadConnection>();
                    ev->device = SDL_JoystickInstanceID(j);
                    ev->connected = true;
                    tree.PushInput(std::move(ev));
                    break;
                }
                case SDL_JOYDEVICEREMOVED: {
                    // The predicate closes the handle just before its entry is erased, so the
                    // destructor cannot close it a second time.
                    std::erase_if(joysticks_, [&](SDL_Joystick* j) {
                        if (SDL_JoystickInstanceID(j) != e.jdevice.which) return false;
                        SDL_JoystickClose(j);
                        return true;
                    });
                    auto ev = std::make_unique<InputEventJoypadConnection>();
                    ev->device = e.jdevice.which;
                    ev->connected = false;
                    tree.PushInput(std::move(ev));
                    break;
                }
                case SDL_JOYBUTTONDOWN:
                case SDL_JOYBUTTONUP: {
                    auto ev = std::make_unique<InputEventJoypadButton>();
                    ev->device = e.jbutton.which;
                    ev->button = e.jbutton.button;
                    ev->pressed = e.type == SDL_JOYBUTTONDOWN;
                    tree.PushInput(std::move(ev));
                    break;
                }
                default:
                    break;
            }
        }
        return true;
    }

    void Present(SceneTree& tree) override {
        // Stored even when drawing is skipped, because SaveScreenshot may have to draw this tree
        // later.
        tree_ = &tree;
        // A hidden or minimised window shows nothing, so drawing it is wasted; the game still steps.
        drawn_ = (SDL_GetWindowFlags(sdlWindow_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
        if (!drawn_) return;
        drawer_.Draw(tree, *renderer_, Color(0, 0, 0, 1));
        Rect2 r = OutputMapping().ViewRect();
        // Adding 0.5 before the cast rounds to the nearest pixel instead of cutting off: 106.7
        // becomes 107, not 106.
        renderer_->Present(static_cast<int>(r.position.x + 0.5), static_cast<int>(r.position.y + 0.5),
                           static_cast<int>(r.size.x + 0.5), static_cast<int>(r.size.y + 0.5));
    }

    bool SaveScreenshot(const std::string& file) override {
        if (!tree_) return false;
        // If the last frame was skipped, the renderer does not hold its picture, so it is drawn
        // now. The image has the fixed view size, whatever the window's size.
        if (!drawn_) drawer_.Draw(*tree_, *renderer_, Color(0, 0, 0, 1));
        Texture frame(static_cast<int>(Renderer::kViewWidth), static_cast<int>(Renderer::kViewHeight));
        if (!renderer_->ReadFrame(frame)) return false;
        return frame.SavePng(file);
    }

    bool IsHeadless() const override { return false; }

private:
    // The comparison ignores case. A null name gives false, so Open puts the driver into its
    // message only when there is one.
    static bool IsWindowless(const char* driver) {
        for (const char* name : {"offscreen", "dummy", "evdev"})
            if (driver && SDL_strcasecmp(driver, name) == 0) return true;
        return false;
    }

    // The window mapping in the renderer's pixels (they differ from window points on high-density
    // screens). The renderer reports its bound target's size, so it is asked with the window bound.
    ViewMapping OutputMapping() const {
        SDL_Texture* bound = SDL_GetRenderTarget(sdlRenderer_);
        if (bound) SDL_SetRenderTarget(sdlRenderer_, nullptr);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        // Bind the previous target again, so that asking for the size leaves the renderer's state
        // as it was.
        if (bound) SDL_SetRenderTarget(sdlRenderer_, bound);
        ViewMapping out = window_->Mapping();
        // Only the size is replaced, so ViewRect gives its result in output pixels. A window 1280
        // points wide on a screen of double density has an ow of 2560.
        out.windowSize = Vec2(ow, oh);
        return out;
    }

    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlWindow> window_;
    // Open handles owned by this backend, closed on removal or in the destructor.
    std::vector<SDL_Joystick*> joysticks_;
    CanvasDrawer drawer_;
    // Last known pointer position in view coordinates, used for wheel events.
    Vec2 mouse_{};
    SceneTree* tree_ = nullptr;  // the tree last presented; it outlives the loop
    bool videoUp_ = false;
    bool guiInstalled_ = false;
    bool drawn_ = false;  // the last presented frame was drawn
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const Options& options, std::string& error, bool allowWindowless) {
    auto backend = std::make_unique<SdlBackend>();
    // On failure the half-opened backend is destroyed here, which releases whatever Open had
    // created; error already holds the reason.
    if (!backend->Open(options, allowWindowless, error)) return nullptr;
    return backend;
}

}  // namespace eng
