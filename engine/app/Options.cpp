/*
 * Turns the command line into an Options value in one pass from left to right. The value lambda
 * takes the argument after an option, and ParseUInt checks the numeric ones. Bad input is reported
 * through error: the first problem ends the pass and leaves the options read so far in place.
 */
#include "engine/app/Options.h"

#include <charconv>

namespace eng {

namespace {
bool ParseUInt(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that is not a digit, so the end check rejects "12x";
    // signs, spaces and numbers above 64 bits fail too. After "12x" out already holds 12, so
    // callers must go by the result.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* Options::Usage() {
    return "usage: lane-defence [--scene PATH] [--headless] [--frames N] [--seed N] [--data DIR] "
           "[--screenshot FILE.png]\n"
           "  --scene PATH       start screen (a scene path of the data root)\n"
           "  --headless         no window and no sound\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the random source\n"
           "  --data DIR         packaged data root (default: found beside the executable)\n"
           "  --screenshot FILE  with --frames N: write frame N as PNG and quit\n";
}

Options Options::Parse(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An empty value would silently mean the default, which is never what was asked.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                o.error = a + " needs a value";
                return false;
            }
            // Advancing i here makes the loop skip the value, so it is not read as an option
            // itself.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scene") {
            // This break leaves the for loop, so error keeps the first problem found.
            if (!value(o.scene)) break;
        } else if (a == "--data") {
            if (!value(o.dataRoot)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--frames") {
            if (!value(v)) break;
            uint64_t n;
            if (!ParseUInt(v, n)) {
                o.error = "--frames needs a whole number, not '" + v + "'";
                break;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) break;
            if (!ParseUInt(v, o.seed)) {
                o.error = "--seed needs a whole number, not '" + v + "'";
                break;
            }
            // Tells "--seed 0" from no seed at all, since both leave seed at 0.
            o.seedGiven = true;
        } else {
            o.error = "unknown option '" + a + "'";
            break;
        }
    }
    // The screenshot is taken when the run ends, and only a frame limit ends a headless run.
    if (o.error.empty() && !o.help && !o.screenshot.empty() && !o.frames)
        o.error = "--screenshot needs --frames N";
    return o;
}

}  // namespace eng
