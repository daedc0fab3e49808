/*
 * Starts the built game as a separate process and checks its messages and exit codes. The first
 * test goes through the shell to collect output; the second forks and execs directly, so the pid
 * it signals is the game's own. Both give the game a temporary home and remove LANE_DEFENCE_DATA
 * from its environment, so the caller's settings don't leak in.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/resource/Paths.h"

namespace {

namespace fs = std::filesystem;

fs::path GameExe() {
    return eng::Paths::ExecutableDir() / "lane-defence";
}

// A private user data directory, so the game's save never touches the real one.
struct TempHome {
    // The pid keeps test processes running side by side apart, and the counter separates homes
    // within one process. Leftovers under a reused pid are removed first.
    TempHome()
        : dir(fs::temp_directory_path() /
              ("ld-cli-" + std::to_string(::getpid()) + "-" + std::to_string(++n))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempHome() {
        // The overload with an error code doesn't report a failed removal by throwing, which would
        // end the program from a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static inline int n = 0;
    fs::path dir;
};

struct GameRun {
    int status = -1;
    std::string output;
};

// Runs the game through the shell with stdout and stderr captured together.
GameRun RunGame(const std::string& args) {
    // Lives until the function returns, so the directory outlasts the game, for which pclose
    // waits.
    TempHome home;
    // Leak detection is off so that, in an AddressSanitizer build, a leak report can't change the
    // output or exit code under test.
    std::string cmd = "env -u LANE_DEFENCE_DATA XDG_DATA_HOME='" + home.dir.string() +
                      "' ASAN_OPTIONS=detect_leaks=0 '" + GameExe().string() + "' " + args + " 2>&1";
    GameRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int st = ::pclose(p);
    // -1 stands for a failed popen or a shell that didn't exit normally, and so matches none of
    // the expected codes.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Counts newlines, so an unfinished last line doesn't count: the single message must end in one.
size_t Lines(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

}  // namespace

TEST(GameCommandLine, MistakesGiveOneLineAndAnErrorCode) {
    if (!fs::exists(GameExe())) GTEST_SKIP() << "game executable not built beside the tests";
    struct Case {
        std::string args;
        int status;
        std::string mention;
    };
    // The shell strips the quotes, so '' reaches the game as an empty argument. Mistakes in the
    // options themselves expect 2, things not found on disk expect 1.
    const Case cases[] = {
        {"--headless --screenshot shot.png", 2, "--screenshot needs --frames N"},
        {"--headless --frames 1 --data ''", 2, "--data needs a value"},
        {"--headless --frames 1 --scene ''", 2, "--scene needs a value"},
        {"--headless --frames 1 --data /nonexistent/ld-data", 1,
         "data directory /nonexistent/ld-data not found"},
        {"--headless --frames 1 --data '" LD_GAME_DATA "' --scene Scene/Nope", 1,
         "start scene 'Scene/Nope' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GameRun r = RunGame(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_EQ(Lines(r.output), 1u) << r.output;
        EXPECT_NE(r.output.find(c.mention), std::string::npos) << r.output;
    }
    // No frame limit here: the run ends only because the data directory is missing, and RunGame
    // has no timeout.
    EXPECT_NE(
        RunGame("--headless --data /nonexistent/ld-data").output.find("--data DIR or LANE_DEFENCE_DATA"),
        std::string::npos);
}

// Without a frame limit only a signal ends a headless run; it must end it cleanly, saving the frame loop's
// exit path for the game's own teardown.
TEST(GameCommandLine, AHeadlessRunEndsCleanlyOnSigintAndSigterm) {
    if (!fs::exists(GameExe())) GTEST_SKIP() << "game executable not built beside the tests";
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        TempHome home;
        std::fflush(nullptr);  // or the child repeats what is still buffered
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must not return into the test. Exec replaces it, and if that fails, _exit
        // leaves with 127 without running the exit handlers inherited from the parent.
        if (pid == 0) {
            ::setenv("XDG_DATA_HOME", home.dir.c_str(), 1);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            ::unsetenv("LANE_DEFENCE_DATA");
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            std::string exe = GameExe().string();
            ::execl(exe.c_str(), exe.c_str(), "--headless", "--data", LD_GAME_DATA,
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The first save is written a few frames in, once the game runs: a sign it is up.
        fs::path save = home.dir / "lane-defence" / "save";
        int status = 0;
        bool exited = false;
        // Waits up to about 30 seconds (3000 times 10 ms). Checking the child each round makes an
        // early crash show at once instead of after the full wait.
        for (int i = 0; i < 3000 && !fs::exists(save); ++i) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(exited) << "the game ended by itself with status " << status;
        ASSERT_TRUE(fs::exists(save));
        ::kill(pid, sig);
        // Polls rather than blocks, so a game that ignores the signal fails the test instead of
        // hanging it.
        for (int i = 0; i < 3000 && !exited; ++i) {
            exited = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!exited) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!exited) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "the run ignored the signal";
        }
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        // 130 for SIGINT (2) and 143 for SIGTERM (15). A shell reports death by a signal with the
        // same numbers, hence the check above that the game exited by itself.
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
    }
}
