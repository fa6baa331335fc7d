#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/store/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server::store {

// A connection to an SQLite file in WAL mode. Throws StoreError naming the file when it cannot
// be opened.
class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection() override;

    std::vector<Row> Query(std::string_view sql, SqlParams params = {}) override;
    void Execute(std::string_view script) override;
    bool Usable() const override { return true; }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* s) const;
    };
    struct Close {
        void operator()(sqlite3* db) const;
    };
    [[noreturn]] void Fail(std::string_view what, int rc) const;
    sqlite3_stmt* Prepared(std::string_view sql);

    std::unique_ptr<sqlite3, Close> db_;
    // By the statement's text as written ($N parameters), each prepared once.
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>, std::less<>> statements_;
};

}  // namespace server::store
