/*
 * Gives each store test a database of its own, and decides whether the PostgreSQL variant can run
 * at all. A test first asks whether its kind is unavailable and only then creates the database
 * object, which for PostgreSQL connects to the shared server and adds a randomly named schema. The
 * schema name also tells the destructor whether there is anything to drop.
 */
#include "tests/server/TestStores.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>

#include "server/store/PostgresConnection.h"

namespace server::testing {

namespace {

// Each digit takes a draw of its own; 16 digits make a clash between tests sharing one PostgreSQL
// very unlikely.
std::string RandomHex(std::size_t digits) {
    std::random_device random;
    std::string text;
    while (text.size() < digits) text += "0123456789abcdef"[random() % 16];
    return text;
}

// The encoded option sets search_path, so unqualified table names resolve inside the schema. An
// address that has a query already, such as "...?user=a", is extended with "&" instead of "?".
std::string WithSchema(const std::string& address, const std::string& schema) {
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

}  // namespace

std::optional<std::string> PostgresAddress() {
    // A variable that is set but empty counts as not set, and the file is tried next.
    if (const char* given = std::getenv("LANEWING_TEST_POSTGRES"); given && *given) return std::string(given);
    std::ifstream in(LANEWING_TEST_POSTGRES_FILE);
    std::string address;
    if (in && std::getline(in, address) && !address.empty()) return address;
    return std::nullopt;
}

std::optional<std::string> Unavailable(StoreKind kind) {
    if (kind == StoreKind::Postgres && !PostgresAddress())
        return std::string(
            "no PostgreSQL to test on: install the postgresql package and run through ctest "
            "(tests/server/postgres.sh starts one), or set LANEWING_TEST_POSTGRES");
    return std::nullopt;
}

bool StoresRequired() {
    const char* required = std::getenv("LANEWING_REQUIRE_POSTGRES");
    return required && std::string_view(required) == "1";
}

TestDatabase::TestDatabase(StoreKind kind) : kind_(kind) {
    if (kind == StoreKind::Sqlite) {
        // schema_ stays empty for SQLite, which makes the destructor return at once.
        address_ = (dir_ / "backend.db").string();
        return;
    }
    // Throws when there is no address, so the availability check has to come first.
    const auto base = PostgresAddress().value();
    schema_ = "test_" + RandomHex(16);
    store::PostgresConnection(base).Execute("CREATE SCHEMA " + schema_);
    address_ = WithSchema(base, schema_);
}

TestDatabase::~TestDatabase() {
    if (schema_.empty()) return;
    // An exception leaving a destructor would end the whole test run.
    try {
        store::PostgresConnection(PostgresAddress().value()).Execute("DROP SCHEMA " + schema_ + " CASCADE");
    } catch (const std::exception&) {
        // The cluster goes at the end of the run anyway.
    }
}

int FileMode(const std::filesystem::path& file) {
    struct stat s {};
    // The mask drops the file type: 0100600 becomes 0600.
    return ::stat(file.c_str(), &s) == 0 ? static_cast<int>(s.st_mode & 0777) : -1;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace.
void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Sqlite ? "SQLite" : "PostgreSQL"); }

std::string StoreName(const ::testing::TestParamInfo<StoreKind>& test) {
    return test.param == StoreKind::Sqlite ? "SQLite" : "PostgreSQL";
}

}  // namespace server::testing
