#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/CipherConfig.h"

namespace server::testing {

// A lanewing-server child process on a free loopback port, stopped when this goes away.
class ServerProcess {
public:
    // Writes a settings file with the given cipher texts (and any further settings) into dir and
    // starts the server with --port 0, on the given catalogue and item catalogue or its own, and on
    // the database `db` (an SQLite file or a postgresql:// address; dir/server.db if empty). Its
    // log goes to a file of its own in dir. Throws if it does not report its port.
    ServerProcess(const std::filesystem::path& dir, const game::backend::CipherConfig& config,
                  const std::filesystem::path& catalogue = {}, const std::map<std::string, std::string>& settings = {},
                  const std::filesystem::path& items = {}, const std::string& db = {},
                  const std::vector<std::string>& extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool running() const;
    // Sends the signal and waits for the process; returns its wait status.
    int Stop(int signal);
    // The object id the server's account service gives `device`, as a client's login would get it.
    std::string IssueObjectId(std::string_view device) const;
    // What the server wrote to its log so far.
    std::string log() const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
};

}  // namespace server::testing
