#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace apptest {

// Where a child's standard output and error go: stdout stays the test's own when empty.
struct Streams {
    std::string out;
    std::string err = "/dev/null";
};

// The game binary as a child process with no display. `env` adds NAME=value entries to the
// test's own environment.
pid_t StartGame(std::vector<std::string> args, const std::vector<std::string>& env = {}, const Streams& streams = {});
// Its exit code, or -1 when it did not exit normally.
int WaitGame(pid_t pid);
inline int RunGame(std::vector<std::string> args, const std::vector<std::string>& env = {}, const Streams& streams = {}) {
    return WaitGame(StartGame(std::move(args), env, streams));
}

}  // namespace apptest
