/*
 * Runs one set of typed tests over two key-value stores, a plain one and a sealed one, each opened
 * on the same file name in a temporary directory. Several tests write through one handle, let it
 * go out of scope and open another on the same path, so the values they check have been through
 * the file. Log lines are collected, which lets a test demand silence or an exact count. The
 * device tests work inside tests::InChild and pass their outcome back as one string for the parent
 * to compare.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/SecurePrefs.h"
#include "engine/store/StoreError.h"
#include "tests/DeviceLimits.h"
#include "tests/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LogLines {
    std::vector<std::string> lines;
    LogSink sink() {
        // The sink holds a pointer to this object, so the object must stay in place and outlive
        // every store that was given the sink.
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

// Both stores must behave alike; each trait opens one kind.
struct PlainStore {
    using Type = Prefs;
    static std::unique_ptr<Prefs> Open(const fs::path& file, LogSink log) { return Prefs::Open(file, std::move(log)); }
};
struct SealedStore {
    using Type = SecurePrefs;
    static std::unique_ptr<SecurePrefs> Open(const fs::path& file, LogSink log) {
        // The key is the same on every open; otherwise a reopened store could not unseal what the
        // previous handle wrote.
        const std::vector<std::uint8_t> key(32, 0x5A);
        return SecurePrefs::Open(file, key, std::move(log));
    }
};

template <class Store>
class BothStores : public ::testing::Test {
protected:
    std::unique_ptr<typename Store::Type> Open() { return Store::Open(file(), log.sink()); }
    fs::path file() const { return dir / "profile.db"; }

    tests::TempDir dir{"store"};
    LogLines log;
};

using StoreKinds = ::testing::Types<PlainStore, SealedStore>;
TYPED_TEST_SUITE(BothStores, StoreKinds);

TYPED_TEST(BothStores, TypedValuesSurviveAReopen) {
    // The explicit length keeps the zero byte in the middle; built from the bare literal, the
    // string would end after "a".
    const std::string binary("a\0b\xff\n", 5);
    {
        // The inner scope destroys this handle before the second open, so the reads below cannot
        // be served from its memory.
        auto p = this->Open();
        p->SetString("name", "战机 #5");
        p->SetString("empty", "");
        p->SetString("binary", binary);
        p->SetInt("coins", -123456);
        p->SetInt("max", std::numeric_limits<int>::max());
        p->SetFloat("volume", 0.1f);
        p->SetString("replaced", "old");
        p->SetString("replaced", "new");
    }
    auto p = this->Open();
    EXPECT_EQ(p->GetString("name", "-"), "战机 #5");
    // Find tells a stored empty string from an absent key, which would give nullopt.
    EXPECT_EQ(p->Find("empty"), std::string());
    EXPECT_EQ(p->GetString("binary", "-"), binary);
    EXPECT_EQ(p->GetInt("coins", 0), -123456);
    EXPECT_EQ(p->GetInt("max", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(p->GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(p->GetString("replaced", "-"), "new");
    EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(BothStores, AbsentKeysAndOtherTypesGiveTheDefault) {
    auto p = this->Open();
    p->SetInt("count", 4);
    p->SetString("text", "4");
    EXPECT_EQ(p->Find("missing"), std::nullopt);
    EXPECT_EQ(p->GetString("missing", "def"), "def");
    EXPECT_FALSE(p->HasKey("missing"));
    EXPECT_TRUE(p->HasKey("count"));
    EXPECT_EQ(p->GetString("count", "def"), "def");
    // The key exists, but as an int: a typed read neither converts 4 to "4" or 4.0f nor parses the
    // text "4" as a number.
    EXPECT_EQ(p->Find("count"), std::nullopt);
    EXPECT_EQ(p->GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(p->GetInt("text", -1), -1);
}

TYPED_TEST(BothStores, DeleteOneAndDeleteAll) {
    {
        auto p = this->Open();
        for (const char* k : {"a", "b", "c"}) p->SetString(k, k);
        p->DeleteKey("b");
        // Deleting an absent key must pass without an exception and leave the other rows alone.
        p->DeleteKey("never-there");
        EXPECT_EQ(p->GetString("a", "-"), "a");
        EXPECT_FALSE(p->HasKey("b"));
    }
    {
        auto p = this->Open();
        EXPECT_FALSE(p->HasKey("b"));
        EXPECT_TRUE(p->HasKey("c"));
        p->DeleteAll();
    }
    auto p = this->Open();
    EXPECT_FALSE(p->HasKey("a"));
    EXPECT_FALSE(p->HasKey("c"));
    // DeleteAll empties the store but leaves it usable for new writes.
    p->SetString("a", "again");
    EXPECT_EQ(p->GetString("a", "-"), "again");
}

TYPED_TEST(BothStores, KeysAreDataNotSql) {
    // Spliced into a statement, this key would close the quoted literal and run the DELETE; "keep"
    // is there to show that the other rows survive.
    const std::string hostile = "x'); DELETE FROM prefs; --";
    auto p = this->Open();
    p->SetString("keep", "kept");
    p->SetString(hostile, "v");
    p->SetString(std::string("nul\0key", 7), "w");
    EXPECT_EQ(p->GetString(hostile, "-"), "v");
    EXPECT_EQ(p->GetString(std::string("nul\0key", 7), "-"), "w");
    // A key cut at its zero byte would have been stored as "nul", and this read would then find
    // "w".
    EXPECT_EQ(p->GetString("nul", "-"), "-");
    p->DeleteKey(hostile);
    EXPECT_EQ(p->GetString("keep", "-"), "kept");
}

TYPED_TEST(BothStores, DamagedFileIsMovedAsideAndAFreshStoreMade) {
    struct Damage {
        const char* name;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"not a database", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "this is no database file"; }},
        {"first page overwritten",
         [](const fs::path& f) {
             // Opening with both in and out keeps the existing content; out alone would truncate
             // the file.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite's file header is the first 100 bytes, so it stays intact and bytes 100 to
             // 699 are overwritten: the file still looks like a database until its first page is
             // read.
             io.seekp(100);
             const std::string junk(600, '\x5c');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each case starts in an empty directory, so the file moved aside by the case before is
        // not counted again.
        fs::remove_all(this->dir.path());
        fs::create_directories(this->dir.path());
        this->log.lines.clear();
        {
            auto p = this->Open();
            for (int i = 0; i < 50; ++i) p->SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        damage.apply(this->file());
        // Measured after the damage and before the open, since the file moved aside must match the
        // damaged one.
        const auto before = fs::file_size(this->file());

        auto p = this->Open();
        EXPECT_FALSE(p->HasKey("key1"));
        p->SetString("after", "works");
        EXPECT_EQ(p->GetString("after", "-"), "works");

        // A fatal check, because the next line indexes the first entry.
        ASSERT_EQ(this->log.lines.size(), 1u);
        EXPECT_NE(this->log.lines[0].find("moved to"), std::string::npos);
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(this->dir.path())) {
            const auto name = e.path().filename().string();
            // SQLite's -wal and -shm companions may have been moved along with the database; only
            // the main file counts here.
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                aside.push_back(e.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), before);  // kept as it was, for a look later
    }
}

// Gives the child a word to put in its result string. Without a default case, the compiler can
// warn when an enumerator is added.
const char* NameOf(StoreProblem p) {
    switch (p) {
        case StoreProblem::Full: return "full";
        case StoreProblem::ReadOnly: return "read-only";
        case StoreProblem::Failing: return "failing";
    }
    return "?";
}

// A device without space: the write that needs more fails, says so, logs one line and leaves
// the value as it was. The child runs under a file size limit, so it fails like a full disk.
TYPED_TEST(BothStores, AWriteOnAFullDeviceSaysSoAndKeepsThePreviousValue) {
    { this->Open()->SetString("k", "old"); }
    const std::string seen = tests::InChild([&] {
        LogLines childLog;
        // Opened and written before the device fills up, so the failures recorded below come from
        // the two large writes alone.
        auto p = TypeParam::Open(this->file(), childLog.sink());
        p->SetString("k", "old");
        tests::FillDevice(this->dir.path());
        std::string out;
        // The unary plus turns each lambda into a plain function pointer, giving the list a single
        // element type. One write replaces an existing value, the other adds a new key, each with
        // 1 MiB.
        for (auto write : {+[](typename TypeParam::Type& s) { s.SetString("k", std::string(1 << 20, 'n')); },
                           +[](typename TypeParam::Type& s) { s.SetString("fresh", std::string(1 << 20, 'f')); }}) {
            try {
                write(*p);
                out += "written ";
            } catch (const StoreError& e) {
                out += std::string(NameOf(e.problem())) + " ";
            }
        }
        // With both writes refused this gives "full full ", the kept value "old", the count 2 and
        // the first 19 characters of the first log line, which is exactly "store: cannot write".
        return out + p->GetString("k", "-") + " " + std::to_string(childLog.lines.size()) + " " +
               (childLog.lines.empty() ? "" : childLog.lines[0].substr(0, 19));
    });
    EXPECT_EQ(seen, "full full old 2 store: cannot write");
    EXPECT_EQ(this->Open()->GetString("k", "-"), "old");
}

// A read-only device: a store never made there cannot be made, and one made before takes no
// write; either says so, and what was stored stays as it was.
TYPED_TEST(BothStores, AReadOnlyDeviceSaysSo) {
    const fs::path fresh = this->dir / "fresh";
    // Must exist before the device turns read-only, so that the first open fails on making the
    // store and not on a missing directory.
    fs::create_directories(fresh);
    { this->Open()->SetString("k", "old"); }
    const std::string seen = tests::InChild([&] {
        tests::MakeReadOnly(this->dir.path());
        std::string out;
        try {
            TypeParam::Open(fresh / "new.db", [](std::string_view) {});
            out += "opened";
        } catch (const StoreError& e) {
            out += NameOf(e.problem());
        }
        try {
            auto p = TypeParam::Open(this->file(), [](std::string_view) {});
            out += " " + p->GetString("k", "-");
            p->SetString("k", "new");
            out += " written";
        } catch (const StoreError& e) {
            out += std::string(" ") + NameOf(e.problem());
        }
        return out;
    });
    // Comes before the reopen below and before the fixture removes the directory, as both need to
    // write.
    tests::MakeWritable(this->dir.path());
    // No "old" stands between the two words, so the second failure comes before GetString's value
    // is added to the result.
    EXPECT_EQ(seen, "read-only read-only");
    EXPECT_EQ(this->Open()->GetString("k", "-"), "old");
}

TEST(Prefs, FailsClearlyWhenNoStoreCanBeMade) {
    tests::TempDir dir{"store"};
    // A regular file in the middle of the path makes it impossible to create the directories below
    // it.
    std::ofstream(dir / "file") << "x";
    EXPECT_THROW(Prefs::Open(dir / "file" / "sub" / "p.db", [](std::string_view) {}), std::runtime_error);
}

}  // namespace
}  // namespace engine
