#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace apptest {

// The game binary as a child process with no display; stderr goes to /dev/null. `env` adds
// NAME=value entries to the test's own environment.
pid_t StartGame(std::vector<std::string> args, const std::vector<std::string>& env = {});
// Its exit code, or -1 when it did not exit normally.
int WaitGame(pid_t pid);
inline int RunGame(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    return WaitGame(StartGame(std::move(args), env));
}

}  // namespace apptest
