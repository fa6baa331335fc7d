/*
 * Tests what the sealed store adds to the plain one: values are unreadable in the file, and a
 * value that was altered, moved to another key or sealed under another key reads as absent and is
 * logged. The tests write through a store, close it, change or search the files directly, then
 * open the store again. The fixture's log sink appends to a member, and the line counts are
 * checked against it.
 */
#include "engine/store/SecurePrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kKey(32, 0x21);

// Edits the stored rows behind the store's back, as someone with the file could.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal assertion returns only from this helper, not from the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string FileBytes(const fs::path& dir) {
    std::string all;
    // Reads each file in the directory, not just the database, so clear text left in a journal or
    // write-ahead log would be found too.
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}

class SecurePrefsFile : public ::testing::Test {
protected:
    std::unique_ptr<SecurePrefs> Open(const std::vector<std::uint8_t>& key = kKey) {
        return SecurePrefs::Open(file, key, [this](std::string_view line) { lines.emplace_back(line); });
    }

    tests::TempDir dir{"store"};
    // Built from dir, so it must be declared after it.
    fs::path file = dir / "secure.db";
    std::vector<std::string> lines;
};

TEST_F(SecurePrefsFile, ValuesAreNotStoredInClear) {
    // The temporary store is destroyed at the end of this statement, before the files are
    // searched.
    Open()->SetString("account", "PlainAccountName-0042");
    EXPECT_EQ(FileBytes(dir.path()).find("PlainAccountName-0042"), std::string::npos);
    // Shows that the value really was stored, so the search above did not pass on a lost write.
    EXPECT_EQ(Open()->GetString("account", "-"), "PlainAccountName-0042");
}

TEST_F(SecurePrefsFile, AValueThatDoesNotUnsealReadsAbsentWithOneLogLine) {
    struct Tamper {
        const char* name;
        std::string sql;
    };
    // SQLite's substr counts from 1: the first entry keeps bytes 1 to 20, changes byte 21 and
    // appends the rest from byte 22.
    const Tamper tampers[] = {
        // The byte becomes another whatever it was (a fixed x'00' left a zero byte as it was).
        {"flipped byte",
         "UPDATE prefs SET value = substr(value, 1, 20) || CASE WHEN substr(value, 21, 1) = x'00' "
         "THEN x'01' ELSE x'00' END || substr(value, 22) WHERE key = 'a'"},
        {"truncated", "UPDATE prefs SET value = substr(value, 1, 10) WHERE key = 'a'"},
        {"empty", "UPDATE prefs SET value = x'' WHERE key = 'a'"},
        {"moved from another key",
         "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'b') WHERE key = 'a'"},
    };
    for (const auto& t : tampers) {
        SCOPED_TRACE(t.name);
        {
            auto p = Open();
            // Writing both values again undoes the tampering of the round before.
            p->SetString("a", "secret-a-value");
            p->SetString("b", "secret-b-value");
            p->SetInt("n", 77);
        }
        RunSql(file, t.sql);
        // Drops earlier lines so that the count covers only the reads below.
        lines.clear();
        auto p = Open();
        EXPECT_EQ(p->Find("a"), std::nullopt);
        EXPECT_EQ(p->GetString("a", "def"), "def");
        EXPECT_FALSE(p->HasKey("a"));
        EXPECT_EQ(p->GetString("b", "-"), "secret-b-value");
        // Find, GetString and HasKey each log once, while the intact "b" adds nothing.
        ASSERT_EQ(lines.size(), 3u);  // one per read of the bad value
        for (const auto& line : lines) {
            // The line must name the key but not leak a value; both stored values begin with
            // "secret".
            EXPECT_NE(line.find("'a'"), std::string::npos);
            EXPECT_EQ(line.find("secret"), std::string::npos);
        }
        p->SetString("a", "fresh");
        EXPECT_EQ(p->GetString("a", "-"), "fresh");
    }

    // A number relabelled as text does not unseal either: the type is sealed with it.
    RunSql(file, "UPDATE prefs SET kind = 0 WHERE key = 'n'");
    lines.clear();
    EXPECT_EQ(Open()->Find("n"), std::nullopt);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SecurePrefsFile, AnotherKeyReadsNothing) {
    Open()->SetString("a", "v");
    // Opening under a different key succeeds; the mismatch shows only when a value is read.
    const auto p = Open(std::vector<std::uint8_t>(32, 0x22));
    EXPECT_EQ(p->Find("a"), std::nullopt);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SecurePrefsFile, RejectsAKeyOfTheWrongSize) {
    // A key of 16 bytes is refused at open, where the 32 bytes used elsewhere are accepted.
    EXPECT_THROW(Open(std::vector<std::uint8_t>(16, 1)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
