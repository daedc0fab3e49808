/*
 * Connects to an X display, copies a window's pixels into packed RGB bytes and sends a window the
 * close message. Open stores the display connection that Capture and RequestClose use without
 * checking it, so a successful Open must come first. The destructor closes the connection if there
 * is one.
 */
#include "tests/engine/app/XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// Xlib's default handler prints the error and exits the process, which would end the whole test
// run.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;  // a capture during a resize may fail; the caller tries again
}
}  // namespace

XClient::~XClient() {
    if (dpy_) XCloseDisplay(static_cast<Display*>(dpy_));
}

bool XClient::Open(const std::string& display) {
    // This handler applies to the whole process, not just to this display.
    XSetErrorHandler(IgnoreXError);
    dpy_ = XOpenDisplay(display.c_str());
    return dpy_ != nullptr;
}

bool XClient::Capture(unsigned long window, int& w, int& h, std::vector<uint8_t>& rgb) {
    auto* dpy = static_cast<Display*>(dpy_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, window, &a) || a.map_state != IsViewable) return false;
    XImage* img = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!img) return false;
    w = a.width;
    h = a.height;
    rgb.resize(static_cast<size_t>(w) * h * 3);
    uint8_t* out = rgb.data();
    // The usual 24-bit screen keeps pixels as little-endian 0x00RRGGBB words: read them directly.
    bool direct = img->bits_per_pixel == 32 && img->byte_order == LSBFirst && img->red_mask == 0xff0000 &&
                  img->green_mask == 0xff00 && img->blue_mask == 0xff;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows may be padded, so each starts at a multiple of bytes_per_line rather than of
            // the width.
            const auto* row =
                reinterpret_cast<const uint8_t*>(img->data) + static_cast<size_t>(y) * img->bytes_per_line;
            // Memory bytes 33 22 11 give 0x112233, so 0x11 is written first as red.
            unsigned long p =
                direct ? static_cast<unsigned long>(row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16)
                       : XGetPixel(img, x, y);
            *out++ = static_cast<uint8_t>(p >> 16 & 0xff);
            *out++ = static_cast<uint8_t>(p >> 8 & 0xff);
            *out++ = static_cast<uint8_t>(p & 0xff);
        }
    XDestroyImage(img);
    return true;
}

void XClient::RequestClose(unsigned long window) {
    auto* dpy = static_cast<Display*>(dpy_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &e);
    // XSendEvent only queues the message; without the flush it could stay in the client's buffer.
    XFlush(dpy);
}
