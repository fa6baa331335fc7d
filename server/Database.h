#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "server/Statement.h"

namespace server {

// An open SQLite file. Throws std::runtime_error naming the file when it cannot be opened.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    Statement Prepare(std::string_view sql) const { return Statement(db_.get(), sql); }
    void Exec(std::string_view sql) const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace server
