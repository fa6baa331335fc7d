#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace tests {

// Runs `body` in a child process and hands back the text it returned (or what went wrong), so
// a device limit the child sets on itself ends with it. Call it before the test starts threads
// (a server, say): the child has only the forking thread, and a lock another held stays held.
inline std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(fds[0]);
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("the child threw: ") + e.what();
        }
        for (std::size_t sent = 0; sent < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + sent, out.size() - sent);
            if (n <= 0) break;
            sent += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child died (" + std::to_string(WTERMSIG(status)) + ")";
    return out;
}

// In a child: no file grows more than a few bytes past the largest one now, as on a device
// almost out of space (a write that needs more comes up short). SQLite's shared-memory files are
// mapped, not written, so they do not count.
inline void FillDevice(const std::filesystem::path& folder) {
    std::signal(SIGXFSZ, SIG_IGN);
    std::uintmax_t largest = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !e.path().string().ends_with("-shm")) largest = std::max(largest, e.file_size());
    constexpr std::uintmax_t kLeft = 512;
    const rlimit limit{largest + kLeft, largest + kLeft};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// In a child: `folder` and everything in it become read-only for this process. Root writes
// anywhere, so a child running as root gives it up first (it becomes nobody).
inline void MakeReadOnly(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    using fs::perms;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        fs::permissions(e.path(), e.is_directory() ? perms::owner_read | perms::owner_exec | perms::group_read |
                                                         perms::group_exec | perms::others_read | perms::others_exec
                                                   : perms::owner_read | perms::group_read | perms::others_read);
    fs::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                perms::others_read | perms::others_exec);
    if (::geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::terminate();
    }
}

// After a child made `folder` read-only: the test's own process can clean it up again.
inline void MakeWritable(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
}

}  // namespace tests
