#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A small X client for tests that drive a real window: captures a window's picture and asks it to
// close as a window manager would. Kept apart because Xlib's macros clash with GoogleTest's names.
class XClient {
public:
    XClient() = default;
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    ~XClient();

    bool Open(const std::string& display);
    /// The window's picture as RGB rows; false while it is not fully shown.
    bool Capture(unsigned long window, int& w, int& h, std::vector<uint8_t>& rgb);
    /// Sends the window manager's close request (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);

private:
    void* dpy_ = nullptr;
};
