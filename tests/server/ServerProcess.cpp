#include "tests/server/ServerProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace server::testing {

ServerProcess::ServerProcess(const std::filesystem::path& dir, const game::backend::CipherConfig& config,
                             const std::filesystem::path& catalogue) {
    const auto settings = dir / "server.json";
    std::ofstream(settings) << nlohmann::json{{"cipherKey", config.DefaultKey},
                                              {"cipherIv", config.DefaultIV},
                                              {"replyKey", config.FixedReplyKey}}
                                   .dump();
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string exe = LANEWING_SERVER_EXE;
    const std::string db = (dir / "server.db").string();
    const std::string cfg = settings.string();
    std::vector<std::string> args{exe, "--port", "0", "--db", db, "--config", cfg};
    if (!catalogue.empty()) args.insert(args.end(), {"--catalogue", catalogue.string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + exe);
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (!line.starts_with("port ")) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("server did not report its port: " + line);
    }
    port_ = std::stoi(line.substr(5));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop(SIGTERM);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

bool ServerProcess::running() const {
    int status = 0;
    return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
}

}  // namespace server::testing
