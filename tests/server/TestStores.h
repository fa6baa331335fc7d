#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/Store.h"
#include "tests/TempDir.h"

namespace server::testing {

enum class StoreKind { Sqlite, Postgres };

// The scratch PostgreSQL's address: LANEWING_TEST_POSTGRES, else the one tests/server/postgres.sh
// started for this ctest run; null when there is none.
std::optional<std::string> PostgresAddress();
// Why a test of this store cannot run here, or null when it can.
std::optional<std::string> Unavailable(StoreKind kind);
// ./test needs every store: a missing one fails the test instead of skipping it.
bool StoresRequired();

// A database of one test's own: an SQLite file in a fresh folder, or a fresh schema of the scratch
// PostgreSQL, dropped with this.
class TestDatabase {
public:
    explicit TestDatabase(StoreKind kind);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    StoreKind kind() const { return kind_; }
    // What --db takes.
    const std::string& address() const { return address_; }
    std::unique_ptr<store::Store> Open() const { return store::OpenStore(address_); }
    const std::filesystem::path& folder() const { return dir_.path(); }

private:
    StoreKind kind_;
    tests::TempDir dir_{"store"};
    std::string schema_;
    std::string address_;
};

// A file's permission bits, or -1 when it is not there.
int FileMode(const std::filesystem::path& file);

void PrintTo(StoreKind kind, std::ostream* out);
// The test's name suffix for a store kind.
std::string StoreName(const ::testing::TestParamInfo<StoreKind>& test);

}  // namespace server::testing

// In a test or SetUp: ends it here when its store is not available (a skip with the reason, or a
// failure under ./test).
#define LANEWING_NEED_STORE(kind)                                    \
    do {                                                             \
        if (const auto why = ::server::testing::Unavailable(kind)) { \
            if (::server::testing::StoresRequired()) FAIL() << *why; \
            GTEST_SKIP() << *why;                                    \
        }                                                            \
    } while (false)
