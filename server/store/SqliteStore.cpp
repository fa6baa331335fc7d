#include "server/store/SqliteStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/store/Migrations.h"
#include "server/store/SqliteConnection.h"

namespace server::store {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr const char* SideFiles[] = {"-wal", "-shm", "-journal"};

// Runs body between BEGIN and COMMIT on c, rolled back if it throws.
void InTransaction(Connection& c, Access access, const std::function<void(Transaction&)>& body) {
    c.Execute(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    try {
        Transaction t(c, Dialect::Sqlite, access);
        body(t);
        c.Execute("COMMIT");
    } catch (...) {
        try {
            c.Execute("ROLLBACK");
        } catch (const StoreError&) {
            // A failed COMMIT may already have rolled back; the first error is the one to report.
        }
        throw;
    }
}

}  // namespace

SqliteStore::FileLock::FileLock(const std::filesystem::path& file) {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) throw StoreError("cannot open database " + file.string() + ": " + std::strerror(errno), false);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        fd = -1;
        if (error == EWOULDBLOCK)
            throw StoreError("another lanewing-server is using " + file.string() +
                                 "; an SQLite file serves one server (several servers share a PostgreSQL database)",
                             false);
        throw StoreError("cannot lock database " + file.string() + ": " + std::strerror(error), false);
    }
    // A file made before it was kept private is made so now; SQLite gives its side files the
    // file's own mode.
    ::fchmod(fd, kOwnerOnly);
    for (const char* side : SideFiles) ::chmod((file.string() + side).c_str(), kOwnerOnly);
}

SqliteStore::FileLock::~FileLock() {
    if (fd >= 0) ::close(fd);
}

SqliteStore::SqliteStore(const std::filesystem::path& file)
    : lock_(file), file_(file), pool_([file] { return std::make_unique<SqliteConnection>(file); }) {
    auto c = pool_.Take();
    c->Execute("BEGIN IMMEDIATE");
    try {
        found_ = Migrate(*c, Dialect::Sqlite);
        c->Execute("COMMIT");
    } catch (...) {
        c->Execute("ROLLBACK");
        throw;
    }
}

SqliteStore::~SqliteStore() = default;

std::string SqliteStore::Describe() const { return "SQLite " + file_.string(); }

void SqliteStore::Run(Access access, const std::function<void(Transaction&)>& body) {
    for (int attempt = 1;; ++attempt) {
        try {
            if (access == Access::Read) {
                auto c = pool_.Take();
                InTransaction(*c, access, body);
            } else {
                const std::lock_guard lock(writer_);
                auto c = pool_.Take();
                InTransaction(*c, access, body);
            }
            return;
        } catch (const StoreError& e) {
            // Busy only when another process (a reader's checkpoint) held the file past the timeout.
            if (!e.retry || attempt >= 3) throw;
        }
    }
}

}  // namespace server::store
