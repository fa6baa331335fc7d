#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace apptest {

// Where a child's standard output and error go: stdout stays the test's own when empty.
struct Streams {
    std::string out;
    std::string err = "/dev/null";
};

// The game binary as a child process with no display. `env` adds NAME=value entries to the
// test's own environment (replacing the test's own of the same name; DISPLAY=... gives it one). A run that starts on
// another scene than the start scene, against a backend (LANEWING_SERVER_BASE) and a data folder (LANEWING_DATA_DIR) of
// its own, signs in first: SignIn runs to its end before the game starts.
pid_t StartGame(std::vector<std::string> args, const std::vector<std::string>& env = {}, const Streams& streams = {});
// The start scene with the sign-in finger script (consent, sign in, enter) into the data folder
// that `env` names, as a player would; the exit code of that run.
int SignIn(const std::vector<std::string>& env, const std::string& report = {});
// Its exit code, or -1 when it did not exit normally.
int WaitGame(pid_t pid);
// The same, but a run still going after `limit` is ended with SIGTERM (and gives -1).
int WaitGame(pid_t pid, std::chrono::seconds limit);
inline int RunGame(std::vector<std::string> args, const std::vector<std::string>& env = {},
                   const Streams& streams = {}) {
    return WaitGame(StartGame(std::move(args), env, streams));
}

}  // namespace apptest
