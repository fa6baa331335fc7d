#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One prepared SQLite statement; values are always bound, never spliced into the SQL.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    // True while a row is available; throws std::runtime_error on an SQLite error.
    bool Step();
    void Run();  // steps to the end
    std::string Text(int column) const;
    std::int64_t Int(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* s) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

}  // namespace server
