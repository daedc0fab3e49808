/*
 * Sends lines to the borrowed capture string while one is set, which must outlive the capture, and
 * to stderr otherwise.
 */
#include "engine/core/Log.h"

namespace eng {

namespace {
std::string* g_capture = nullptr;
bool g_debug = false;
}  // namespace

void LogLine(std::string_view line) {
    if (g_capture) {
        g_capture->append(line);
        g_capture->push_back('\n');
        return;
    }
    // The precision bounds the read, since a string_view need not be null-terminated.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogCapture(std::string* sink) {
    g_capture = sink;
}

void LogDebug(std::string_view line) {
    if (g_debug) LogLine(line);
}
void SetLogDebug(bool on) {
    g_debug = on;
}
bool LogDebugOn() {
    return g_debug;
}

}  // namespace eng
