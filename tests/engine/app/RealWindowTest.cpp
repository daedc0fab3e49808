#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/resource/Paths.h"
#include "tests/engine/app/XClient.h"

extern char** environ;

using namespace eng;
namespace fs = std::filesystem;

// The game in a real X window on a virtual display, driven by real X input (xdotool) and read back by
// capturing the window, as a player would see and use it. The screen is tests/data/app/RealWindow:
// a toggle button that hides a square, a slider that fills a bar, and a line edit.

namespace {

using Clock = std::chrono::steady_clock;
// Generous: eight builds may share the machine, and a sanitizer build draws slowly.
constexpr std::chrono::seconds kPatience{20};

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

/// A child process, killed and reaped if the test leaves before it ends.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ <= 0 || done_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    /// Starts argv with the extra environment entries ("NAME=value"), output to log (if given).
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const fs::path& log) {
        std::vector<std::string> envs(env);
        for (char** e = environ; *e; ++e) {
            std::string entry(*e);
            std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const std::string& x : env) replaced |= x.compare(0, name.size() + 1, name + "=") == 0;
            if (!replaced) envs.push_back(entry);
        }
        std::vector<char*> a, e;
        for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        for (const std::string& s : envs) e.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        e.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        if (!log.empty()) {
            posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&fa, 1, 2);
        }
        int rc = posix_spawnp(&pid_, a[0], &fa, nullptr, a.data(), e.data());
        posix_spawn_file_actions_destroy(&fa);
        return rc == 0;
    }

    /// The exit code once the process ends within the time-out; -1 if it is still running, -2 on a signal.
    int Wait(std::chrono::milliseconds timeout) {
        auto until = Clock::now() + timeout;
        while (!done_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
                break;
            }
            if (Clock::now() > until) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return code_;
    }
    bool Running() { return Wait(std::chrono::milliseconds(0)) == -1; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool done_ = false;
    int code_ = 0;
};

std::string Output(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    return out;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive; empty while x1 < x0
    bool Empty() const { return x1 < x0; }
    int W() const { return Empty() ? 0 : x1 - x0 + 1; }
    int H() const { return Empty() ? 0 : y1 - y0 + 1; }
    int Cx() const { return (x0 + x1) / 2; }
    int Cy() const { return (y0 + y1) / 2; }
    std::string Str() const {
        return Empty() ? "nothing"
                       : std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(W()) + "x" +
                             std::to_string(H());
    }
};

struct Rgb {
    int r, g, b;
};
constexpr Rgb kNormal{0xe0, 0x78, 0x14}, kHover{0xf0, 0xa0, 0x40}, kPressed{0xa0, 0x50, 0x08};
constexpr Rgb kSquare{0x20, 0xc0, 0x40}, kGrabber{0xff, 0x00, 0xff}, kBarBack{0x60, 0x20, 0x20},
    kBarFill{0xff, 0xff, 0x00}, kEditBack{0xff, 0xff, 0xff};

/// One capture of the game window.
struct Shot {
    int w = 0, h = 0;
    std::vector<Rgb> px;

    const Rgb& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    static bool Near(const Rgb& p, Rgb c, int tol = 30) {
        return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < tol;
    }
    template <typename Match>
    Box Find(Match match, Box in = {0, 0, 1 << 30, 1 << 30}) const {
        Box b;
        for (int y = std::max(0, in.y0); y <= std::min(h - 1, in.y1); ++y)
            for (int x = std::max(0, in.x0); x <= std::min(w - 1, in.x1); ++x)
                if (match(At(x, y))) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    Box Find(Rgb c) const {
        return Find([c](const Rgb& p) { return Near(p, c); });
    }
    template <typename Match>
    int Count(Match match, Box in) const {
        int n = 0;
        for (int y = std::max(0, in.y0); y <= std::min(h - 1, in.y1); ++y)
            for (int x = std::max(0, in.x0); x <= std::min(w - 1, in.x1); ++x) n += match(At(x, y));
        return n;
    }
    /// Where the view is drawn: everything but the black bars.
    Box View() const {
        return Find([](const Rgb& p) { return p.r + p.g + p.b > 40; });
    }
    Box Button() const {
        return Find([](const Rgb& p) { return Near(p, kNormal) || Near(p, kHover) || Near(p, kPressed); });
    }
    bool ButtonOn() const {
        Box b = Button();
        return !b.Empty() && Near(At(b.Cx(), b.Cy()), kPressed);
    }
    bool SquareShown() const { return Find(kSquare).W() > 20; }
    /// How full the slider's bar is, 0 to 1 (-1 when it is not seen).
    double BarFill() const {
        Box all = Find([](const Rgb& p) { return Near(p, kBarBack) || Near(p, kBarFill); });
        if (all.W() < 20) return -1;
        Box fill = Find([](const Rgb& p) { return Near(p, kBarFill); });
        return static_cast<double>(fill.W()) / all.W();
    }
    /// Text pixels in the line edit.
    int EditInk() const {
        Box e = Find(kEditBack);
        if (e.W() < 20) return -1;
        Box inner{e.x0 + 4, e.y0 + 4, e.x1 - 4, e.y1 - 4};
        return Count([](const Rgb& p) { return p.r + p.g + p.b < 200; }, inner);
    }
};

/// The virtual display and the game running on it.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = Paths::ExecutableDir() / "lane-defence";
        if (!fs::exists(exe_)) GTEST_SKIP() << "game executable not built beside the tests";
        dir_ = fs::temp_directory_path() / ("lane-defence-window-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        x_.reset();
        game_.reset();
        xvfb_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Starts a virtual display; it names its display number on a pipe once it takes connections.
    void StartDisplay() {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        xvfb_ = std::make_unique<Child>();
        bool started = xvfb_->Start(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1600x900x24", "-nolisten", "tcp"},
            {}, dir_ / "xvfb.log");
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto until = Clock::now() + kPatience;
        while (started && number.find('\n') == std::string::npos && Clock::now() < until) {
            if (::poll(&p, 1, 100) <= 0) continue;
            char c[16];
            ssize_t n = ::read(fds[0], c, sizeof c);
            if (n <= 0) break;
            number.append(c, static_cast<size_t>(n));
        }
        ::close(fds[0]);
        ASSERT_NE(number.find('\n'), std::string::npos)
            << "the virtual display did not start: " << ReadFile(dir_ / "xvfb.log");
        display_ = ":" + number.substr(0, number.find('\n'));
        x_ = std::make_unique<XClient>();
        ASSERT_TRUE(x_->Open(display_));
    }

    // Starts the game on the test screen and waits for its window to show the whole view.
    void StartGame() {
        game_ = std::make_unique<Child>();
        ASSERT_TRUE(game_->Start({exe_.string(), "--data", LD_TEST_DATA, "--scene", "app/RealWindow"},
                                 {"DISPLAY=" + display_, "XDG_DATA_HOME=" + (dir_ / "home").string(),
                                  "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                                 dir_ / "game.log"));
        // SDL may replace its first window while it sets up the renderer, so a window counts once the
        // same one is found twice in a row and can be moved to the top left, so the whole window is on
        // the screen (a capture needs that) at every size.
        auto until = Clock::now() + kPatience;
        unsigned long seen = 0;
        while (Clock::now() < until && game_->Running()) {
            std::string id =
                Output("DISPLAY=" + display_ + " xdotool search --name '^Lane Defence$' 2>/dev/null");
            unsigned long found = id.empty() ? 0 : std::stoul(id);
            if (found != 0 && found == seen && TryXdo("windowmove " + std::to_string(found) + " 0 0")) {
                window_ = found;
                break;
            }
            seen = found;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_NE(window_, 0u) << "no game window; game output:\n" << Log();
        ExpectView(1050, 600);
    }

    std::string Log() const { return ReadFile(dir_ / "game.log"); }

    bool TryXdo(const std::string& args) {
        std::string cmd = "DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null";
        return std::system(cmd.c_str()) == 0;
    }
    void Xdo(const std::string& args) {
        std::string cmd = "DISPLAY=" + display_ + " xdotool " + args;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    void Click(int x, int y) {
        Xdo("mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    bool Capture(Shot& s) {
        if (!x_->Capture(window_, s.w, s.h, rgb_)) return false;
        s.px.resize(static_cast<size_t>(s.w) * s.h);
        for (size_t i = 0; i < s.px.size(); ++i) s.px[i] = {rgb_[3 * i], rgb_[3 * i + 1], rgb_[3 * i + 2]};
        return true;
    }

    /// Captures until ok holds for a picture; false after the time-out. last keeps the final capture.
    bool Eventually(const std::function<bool(const Shot&)>& ok, Shot& last) {
        auto until = Clock::now() + kPatience;
        while (Clock::now() < until) {
            if (Capture(last) && ok(last)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }

    // The view fills a window of w by h by its aspect: scaled to fit, centred between black bars.
    void ExpectView(int w, int h) {
        double s = std::min(w / 1050.0, h / 600.0);
        Box want{static_cast<int>((w - 1050 * s) / 2 + 0.5), static_cast<int>((h - 600 * s) / 2 + 0.5), 0, 0};
        want.x1 = want.x0 + static_cast<int>(1050 * s + 0.5) - 1;
        want.y1 = want.y0 + static_cast<int>(600 * s + 0.5) - 1;
        auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        Shot shot;
        bool ok = Eventually(
            [&](const Shot& s) {
                Box v = s.View();
                return s.w == w && s.h == h && near(v.x0, want.x0) && near(v.y0, want.y0) &&
                       near(v.x1, want.x1) && near(v.y1, want.y1) && !s.Button().Empty();
            },
            shot);
        ASSERT_TRUE(ok) << "in a " << w << "x" << h << " window the view should be drawn at " << want.Str()
                        << ", but the " << shot.w << "x" << shot.h << " window shows it at "
                        << shot.View().Str();
    }

    // Clicks the button where it is drawn and waits for its look to flip to on.
    void ClickButton(bool on) {
        Shot shot;
        ASSERT_TRUE(Capture(shot));
        Box b = shot.Button();
        Click(b.Cx(), b.Cy());
        ASSERT_TRUE(Eventually([on](const Shot& s) { return s.ButtonOn() == on; }, shot))
            << "a click on the button drawn at " << b.Str() << " did not turn it " << (on ? "on" : "off");
    }

    void Resize(int w, int h) {
        Xdo("windowsize " + std::to_string(window_) + " " + std::to_string(w) + " " + std::to_string(h));
        ExpectView(w, h);
    }

    fs::path exe_, dir_;
    std::string display_;
    std::unique_ptr<Child> xvfb_, game_;
    std::unique_ptr<XClient> x_;
    std::vector<uint8_t> rgb_;
    unsigned long window_ = 0;
};

}  // namespace

TEST_F(RealWindow, PictureAndPointerAgreeThroughResizesAndTheWindowClosesCleanly) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    ASSERT_NO_FATAL_FAILURE(StartGame());
    Shot shot;
    ASSERT_TRUE(Capture(shot));
    EXPECT_TRUE(shot.SquareShown());
    ASSERT_NO_FATAL_FAILURE(ClickButton(true));
    EXPECT_TRUE(Eventually([](const Shot& s) { return !s.SquareShown(); }, shot)) << "the square stayed";

    // After each resize the picture is scaled by its aspect and a click lands where the button is drawn.
    ASSERT_NO_FATAL_FAILURE(Resize(800, 600));
    ASSERT_NO_FATAL_FAILURE(ClickButton(false));
    ASSERT_NO_FATAL_FAILURE(Resize(1400, 600));
    ASSERT_NO_FATAL_FAILURE(ClickButton(true));

    // Drag the grabber three quarters along the track, then past its end: the bar follows and stops full.
    ASSERT_TRUE(Capture(shot));
    Box grab = shot.Find(kGrabber);
    ASSERT_FALSE(grab.Empty());
    EXPECT_LT(shot.BarFill(), 0.05);
    std::string w = std::to_string(window_), y = std::to_string(grab.Cy());
    // At 1400 by 600 the view is drawn at its own size. The track is the slider less the grabber's width.
    int quarter3 = grab.Cx() + (600 - 16) * 3 / 4;
    Xdo("mousemove --window " + w + " " + std::to_string(grab.Cx()) + " " + y +
        " mousedown 1 mousemove --window " + w + " " + std::to_string(quarter3) + " " + y);
    EXPECT_TRUE(Eventually([](const Shot& s) { return std::abs(s.BarFill() - 0.75) < 0.03; }, shot))
        << "bar at " << shot.BarFill();
    Xdo("mousemove --window " + w + " " + std::to_string(grab.Cx() + 900) + " " + y + " mouseup 1");
    EXPECT_TRUE(Eventually([](const Shot& s) { return s.BarFill() > 0.99; }, shot))
        << "bar at " << shot.BarFill();

    // Type into the line edit.
    ASSERT_TRUE(Capture(shot));
    Box edit = shot.Find(kEditBack);
    ASSERT_FALSE(edit.Empty());
    Click(edit.Cx(), edit.Cy());
    int blank = shot.EditInk();
    Xdo("type --delay 30 Hello");
    EXPECT_TRUE(Eventually([blank](const Shot& s) { return s.EditInk() > blank + 150; }, shot))
        << "the line edit shows " << shot.EditInk() << " text pixels, " << blank << " before typing";

    // Closing the window as a window manager does ends the game cleanly.
    x_->RequestClose(window_);
    EXPECT_EQ(game_->Wait(kPatience), 0) << Log();
}

// Without a display the game says so in one line, with the way to run without one, and fails: it
// must not run on a window-less video driver where nobody sees it.
TEST_F(RealWindow, NoDisplayIsAClearError) {
    game_ = std::make_unique<Child>();
    ASSERT_TRUE(game_->Start(
        {exe_.string(), "--data", LD_TEST_DATA, "--scene", "app/RealWindow"},
        {"DISPLAY=:65000", "WAYLAND_DISPLAY=none", "XDG_RUNTIME_DIR=" + dir_.string(),
         "XDG_DATA_HOME=" + (dir_ / "home").string(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
        dir_ / "game.log"));
    int code = game_->Wait(kPatience);
    std::string log = Log();
    ASSERT_NE(code, -1) << "still running without a display";
    EXPECT_EQ(code, 1) << log;
    std::istringstream lines(log);
    std::string line;
    bool said = false;
    while (std::getline(lines, line))
        said |= line.find("no window could be opened") != std::string::npos &&
                line.find("--headless") != std::string::npos;
    EXPECT_TRUE(said) << log;
}
