#pragma once

#include <filesystem>
#include <mutex>

#include "server/store/ConnectionPool.h"
#include "server/store/Store.h"

namespace server::store {

// One server's SQLite file. The file and its side files are the owner's alone (mode 0600), and
// a second server on the same file is refused: an exclusive lock is held on it while this lives.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    std::string Describe() const override;
    int FoundVersion() const override { return found_; }

private:
    void Run(Access access, const std::function<void(Transaction&)>& body) override;

    // An open descriptor of the file with flock(LOCK_EX). Declared first: it must outlive every
    // SQLite connection, since closing any descriptor of a file drops the process's POSIX locks on
    // it, SQLite's among them.
    struct FileLock {
        explicit FileLock(const std::filesystem::path& file);
        ~FileLock();
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        int fd = -1;
    } lock_;
    std::filesystem::path file_;
    // SQLite takes one writer at a time; waiting here instead of in its busy handler (which sleeps
    // in steps of up to 100 ms) keeps a write's wait as short as the write before it.
    std::mutex writer_;
    ConnectionPool pool_;
    int found_ = 0;
};

}  // namespace server::store
