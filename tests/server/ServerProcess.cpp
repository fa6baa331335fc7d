/*
 * Runs the server executable as a child process and talks to it from the test. The constructor
 * writes the settings, redirects the child's output, spawns it and then blocks until the first
 * line of its standard output names the port, so a constructed object has a server that has
 * reported its port. The process id is the state the rest shares: positive while there is a child
 * to signal, and -1 once it has been waited for. The log is a plain file, which can be read during
 * the run and after it.
 */
#include "tests/server/ServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/backend/Texts.h"

namespace server::testing {

ServerProcess::ServerProcess(const std::filesystem::path& dir, const game::backend::CipherConfig& config,
                             const std::filesystem::path& catalogue, const std::map<std::string, std::string>& extra,
                             const std::filesystem::path& items, const std::string& database,
                             const std::vector<std::string>& extraArgs) {
    const auto settings = dir / "server.json";
    nlohmann::json values{
        {"cipherKey", config.DefaultKey}, {"cipherIv", config.DefaultIV}, {"replyKey", config.FixedReplyKey}};
    // These come after the cipher texts, so an extra entry named "cipherKey" replaces the one from
    // config.
    for (const auto& [key, value] : extra) values[key] = value;
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the child starts.
    std::ofstream(settings) << values.dump();
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Each process of a folder logs to a file of its own.
    log_ = dir / "server.log";
    // The names run server.log, server-2.log, server-3.log; the first one not taken yet is used,
    // so a restart in the same folder keeps the earlier log.
    for (int n = 2; std::filesystem::exists(log_); ++n) log_ = dir / ("server-" + std::to_string(n) + ".log");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string exe = LANEWING_SERVER_EXE;
    const std::string db = database.empty() ? (dir / "server.db").string() : database;
    const std::string cfg = settings.string();
    std::vector<std::string> args{exe, "--port", "0", "--db", db, "--config", cfg};
    if (!catalogue.empty()) args.insert(args.end(), {"--catalogue", catalogue.string()});
    if (!items.empty()) args.insert(args.end(), {"--items", items.string()});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The pointers lead into the strings of args, which must therefore stay unchanged until the
    // spawn. The null pointer ends the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: with it open, the read below would wait forever for a
    // child that exits without printing a line.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + exe);
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    // The constructor is about to throw, so the destructor will not run: the child has to be
    // stopped and reaped here. A child that died early lands here too, with an empty or partial
    // line.
    if (!line.starts_with("port ")) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error("server did not report its port: " + line + "; its log: " + log());
    }
    // "port 40123" gives 40123, the five characters of "port " being skipped.
    port_ = std::stoi(line.substr(5));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop(SIGTERM);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    if (pid_ <= 0) return status;  // stopped already: never kill(-1)
    kill(pid_, signal);
    // Waits without a time limit and reaps the child. The -1 set next turns a later Stop, and the
    // destructor's, into a no-op.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

std::string ServerProcess::log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ServerProcess::running() const {
    int status = 0;
    // WNOHANG makes this return at once; 0 means that the child has not ended yet.
    return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
}

std::string ServerProcess::IssueObjectId(std::string_view device) const {
    // One HTTP/1.0 GET on a plain socket: the test binaries that start a server need no HTTP library.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A failed connect or a short write leaves the reply empty, which the search for the end of
    // the headers below turns into an exception.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + std::string(game::backend::AccountServiceLoginPath) + std::string(device) +
                                    " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            // An HTTP/1.0 request without keep-alive has the server close after its reply, so the
            // end of the stream marks the end of the body.
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
                reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    const auto body = reply.find("\r\n\r\n");
    if (body == std::string::npos) throw std::runtime_error("no reply from the account service");
    return nlohmann::json::parse(reply.substr(body + 4)).at(std::string(game::backend::AccountObjectIdMember));
}

}  // namespace server::testing
