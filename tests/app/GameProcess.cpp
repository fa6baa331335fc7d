/*
 * Runs the game binary with posix_spawn and turns its exit status into one int. StartGame and
 * SignIn both go through Spawn, which builds the argument and environment arrays, and both
 * WaitGame overloads reap the pid it returns. A failed spawn travels as pid -1, which WaitGame
 * maps to -1, so callers can chain the calls without checking between them.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace apptest {

namespace {

constexpr const char* kStartScene = "out";

bool Has(const std::vector<std::string>& env, const std::string& prefix) {
    for (const auto& v : env)
        if (v.starts_with(prefix)) return true;
    return false;
}

// The scene named after --scene, or "" for the start scene.
std::string SceneOf(const std::vector<std::string>& args) {
    // Stopping one short of the end means a trailing "--scene" with no value counts as no scene;
    // with several, the first wins.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--scene") return args[i + 1];
    return {};
}

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& extra, const Streams& streams = {}) {
    args.insert(args.begin(), LANEWING_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // The desktop's display settings are dropped unconditionally, while `extra` is appended
        // unfiltered below, so a DISPLAY=:5 given by the caller still reaches the child.
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("SDL_VIDEODRIVER="))
            continue;
        // A variable the caller sets replaces the test's own.
        if (Has(extra, v.substr(0, v.find('=') + 1))) continue;
        env.push_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    // Pointers are taken only once `env` is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (!streams.out.empty())
        posix_spawn_file_actions_addopen(&files, 1, streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, streams.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : -1;
}

}  // namespace

int SignIn(const std::vector<std::string>& env, const std::string& report) {
    std::vector<std::string> args{"--headless", "--scene",  kStartScene,
                                  "--seed",     "1",        "--seconds",
                                  "6",          "--script", LANEWING_ASSETS_DIR "/scripts/signin.json"};
    if (!report.empty()) args.insert(args.end(), {"--report", report});
    return WaitGame(Spawn(std::move(args), env));
}

pid_t StartGame(std::vector<std::string> args, const std::vector<std::string>& extra, const Streams& streams) {
    // SignIn stands last in the condition, so it runs only when the other checks hold: "battle"
    // with both variables signs in first, "out" never does. SignIn calls Spawn directly, so this
    // cannot recurse.
    const std::string scene = SceneOf(args);
    if (!scene.empty() && scene != kStartScene && Has(extra, "LANEWING_SERVER_BASE=") &&
        Has(extra, "LANEWING_DATA_DIR=") && SignIn(extra) != 0)
        return -1;
    return Spawn(std::move(args), extra, streams);
}

int WaitGame(pid_t pid) {
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitGame(pid_t pid, std::chrono::seconds limit) {
    if (pid <= 0) return -1;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child is still running, so the loop polls about
    // every 20 ms.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGTERM);
            // Reaps the child after the signal, so no zombie is left behind.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace apptest
