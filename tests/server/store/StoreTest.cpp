#include "server/store/Store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/store/Migrations.h"
#include "server/store/SqliteConnection.h"
#include "tests/server/TestStores.h"

namespace server::store {
namespace {

using testing::StoreKind;
using testing::TestDatabase;

Account NewAccount(std::string id) {
    return Account{std::move(id),
                   "Pilot",
                   "key-" + std::to_string(std::hash<std::string>{}(id) % 100000),
                   "old",
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   "",
                   0,
                   0,
                   0};
}

void Create(Store& store, const std::string& id) {
    store.Transact([&](Transaction& tx) { tx.CreateAccount(NewAccount(id)); });
}

std::int64_t Gold(Store& store, const std::string& id) {
    return store.Transact([&](Transaction& tx) { return tx.FindAccount(id).value().gold; }, Access::Read);
}

// Adds to the account's gold as a request books: read (and lock) the row, write it back.
void AddGold(Store& store, const std::string& id, std::int64_t amount) {
    store.Transact([&](Transaction& tx) {
        auto a = tx.FindAccount(id).value();
        a.gold += amount;
        tx.SaveAccount(a);
    });
}

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        LANEWING_NEED_STORE(GetParam());
        database.emplace(GetParam());
    }
    std::optional<TestDatabase> database;
};
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         testing::StoreName);

TEST_P(StoreTest, ATransactionThatThrowsLeavesNothingBehind) {
    const auto store = database->Open();
    EXPECT_THROW(store->Transact([](Transaction& tx) {
        tx.CreateAccount(NewAccount("gone"));
        throw std::runtime_error("the request failed");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store->Transact([](Transaction& tx) { return tx.FindAccount("gone"); }));
    Create(*store, "kept");
    EXPECT_TRUE(store->Transact([](Transaction& tx) { return tx.FindAccount("kept"); }));
}

// What a transaction wrote is what it reads next, and a write that fails (here at the commit it
// may be sent with) takes the transaction's other writes with it; the store goes on.
TEST_P(StoreTest, WritesAreReadBackInTheirTransactionAndAFailedOneUndoesTheRest) {
    const auto store = database->Open();
    Create(*store, "taken");
    const auto seen = store->Transact([](Transaction& tx) {
        tx.CreateAccount(NewAccount("fresh"));
        auto a = tx.FindAccount("fresh").value();
        a.gold = 7;
        tx.SaveAccount(a);
        return tx.FindAccount("fresh").value().gold;
    });
    EXPECT_EQ(seen, 7);
    EXPECT_THROW(store->Transact([](Transaction& tx) {
        auto a = tx.FindAccount("fresh").value();
        a.gold = 100;
        tx.SaveAccount(a);
        tx.CreateAccount(NewAccount("later"));
        tx.CreateAccount(NewAccount("taken"));
    }),
                 StoreError);
    EXPECT_EQ(Gold(*store, "fresh"), 7);
    EXPECT_FALSE(store->Transact([](Transaction& tx) { return tx.FindAccount("later"); }));
    AddGold(*store, "taken", 5);
    EXPECT_EQ(Gold(*store, "taken"), 5);
}

TEST_P(StoreTest, TheSchemaIsMigratedOnceAndItsVersionsRecorded) {
    EXPECT_EQ(database->Open()->FoundVersion(), 0) << "a new database";
    const auto store = database->Open();
    EXPECT_EQ(store->FoundVersion(), kSchemaVersion);
    const auto versions = store->Transact(
        [](Transaction& tx) { return tx.connection().Query("SELECT version FROM schema_version ORDER BY version"); });
    ASSERT_EQ(versions.size(), static_cast<std::size_t>(kSchemaVersion));
    for (int v = 1; v <= kSchemaVersion; ++v) EXPECT_EQ(versions[static_cast<std::size_t>(v - 1)].Int(0), v);
}

TEST_P(StoreTest, ADatabaseOfANewerServerIsRefused) {
    database->Open()->Transact(
        [](Transaction& tx) { tx.connection().Query("INSERT INTO schema_version(version) VALUES(99)"); });
    try {
        database->Open();
        ADD_FAILURE() << "opened";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("version 99"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("up to " + std::to_string(kSchemaVersion)), std::string::npos) << e.what();
    }
}

// Every booking stays, from several threads and (on PostgreSQL) two servers' stores at once.
TEST_P(StoreTest, BookingsForOneAccountFromManyThreadsAllStay) {
    std::vector<std::unique_ptr<Store>> stores;
    stores.push_back(database->Open());
    if (GetParam() == StoreKind::Postgres) stores.push_back(database->Open());
    Create(*stores[0], "shared");
    constexpr int kThreads = 6, kBookings = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kBookings; ++i)
                AddGold(*stores[static_cast<std::size_t>(t) % stores.size()], "shared", 1);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Gold(*stores[0], "shared"), kThreads * kBookings);
}

class PostgresStoreTest : public StoreTest {};
INSTANTIATE_TEST_SUITE_P(Stores, PostgresStoreTest, ::testing::Values(StoreKind::Postgres), testing::StoreName);

// Two transactions that lock two accounts in opposite orders: PostgreSQL ends one as a deadlock,
// and it runs again, so both bookings stay.
TEST_P(PostgresStoreTest, ADeadlockedTransactionRunsAgain) {
    const auto first = database->Open();
    const auto second = database->Open();
    Create(*first, "a");
    Create(*first, "b");
    std::atomic<int> runs{0};
    const auto both = [&](Store& store, const char* one, const char* two) {
        store.Transact([&](Transaction& tx) {
            ++runs;
            auto x = tx.FindAccount(one).value();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            auto y = tx.FindAccount(two).value();
            x.gold += 1;
            y.gold += 1;
            tx.SaveAccount(x);
            tx.SaveAccount(y);
        });
    };
    std::thread t1([&] { both(*first, "a", "b"); });
    std::thread t2([&] { both(*second, "b", "a"); });
    t1.join();
    t2.join();
    EXPECT_EQ(Gold(*first, "a"), 2);
    EXPECT_EQ(Gold(*first, "b"), 2);
    EXPECT_EQ(runs, 3) << "the one that lost ran once more";
}

TEST_P(PostgresStoreTest, ServersStartingTogetherMigrateOnce) {
    std::vector<std::thread> threads;
    std::atomic<int> opened{0};
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&] {
            if (database->Open()) ++opened;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(opened, 6);
    const auto versions = database->Open()->Transact(
        [](Transaction& tx) { return tx.connection().Query("SELECT COUNT(*) FROM schema_version"); });
    EXPECT_EQ(versions.front().Int(0), kSchemaVersion);
}

// The reason goes to the operator's log, so it never repeats the address's password.
TEST(PostgresAddress, AnAddressLibpqCannotReadIsRefusedWithoutItsPassword) {
    for (const std::string address :
         {"postgresql://pilot:pa%zzss@db.example/lanewing", "postgresql://pilot:pa%zzss@[::1/lanewing",
          "postgresql://pilot:pa%zzss@db.example/lanewing?unheard=1"}) {
        try {
            OpenStore(address);
            ADD_FAILURE() << "opened " << address;
        } catch (const StoreError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("cannot connect to postgresql: the address is no"), std::string::npos) << what;
            EXPECT_EQ(what.find("pa%zzss"), std::string::npos) << what;
        }
    }
}

TEST(SqliteStore, AnOlderFileIsMigratedKeepsItsRowsAndBecomesPrivate) {
    const TestDatabase database(StoreKind::Sqlite);
    const std::filesystem::path file = database.address();
    {
        // The loopback server's file from before versions were kept, made readable by everyone,
        // with a balance an unchecked settlement booked.
        SqliteConnection old(file);
        old.Execute(
            "CREATE TABLE accounts(object_id TEXT PRIMARY KEY, name TEXT NOT NULL, session_key TEXT NOT NULL, "
            "previous_key TEXT NOT NULL, gold INTEGER NOT NULL, zuanshi INTEGER NOT NULL, jinghe INTEGER NOT NULL, "
            "shengjin INTEGER NOT NULL, buff INTEGER NOT NULL, points INTEGER NOT NULL, tili INTEGER NOT NULL, "
            "note TEXT NOT NULL);"
            "INSERT INTO accounts VALUES('old', 'Pilot', 'Key12345', 'Key12345', 368934881474192533, -5, 7, 0, 0, "
            "9223372036854775807, 50, 'hi')");
    }
    ::chmod(file.c_str(), 0644);
    const auto store = OpenStore(file.string());
    EXPECT_EQ(store->FoundVersion(), 0);
    const auto a = store->Transact([](Transaction& tx) { return tx.FindAccount("old"); }).value();
    EXPECT_EQ(a.gold, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(a.points, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(a.zuanshi, 0);
    EXPECT_EQ(a.jinghe, 7);
    EXPECT_EQ(a.text, "hi");
    EXPECT_EQ(a.battles, 0);
    EXPECT_EQ(a.tiliSince, 0);
    AddGold(*store, "old", -1);
    for (const char* side : {"", "-wal", "-shm"}) EXPECT_EQ(testing::FileMode(file.string() + side), 0600) << side;
}

TEST(SqliteStore, ASecondServerOnTheSameFileIsRefused) {
    const TestDatabase database(StoreKind::Sqlite);
    {
        const auto first = database.Open();
        Create(*first, "one");
        try {
            database.Open();
            ADD_FAILURE() << "a second store opened the file";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("another lanewing-server is using"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(database.address()), std::string::npos) << e.what();
        }
        EXPECT_EQ(Gold(*first, "one"), 0) << "the first goes on";
    }
    EXPECT_EQ(Gold(*database.Open(), "one"), 0) << "free again once the first has closed";
}

}  // namespace
}  // namespace server::store
