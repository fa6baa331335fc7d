/*
 * Tests where the store's key and its directory come from. A key is taken from the settings if
 * given there, otherwise read from a file belonging to the store, which is created on first use.
 * The directory is chosen from an environment variable, the settings, XDG_DATA_HOME and HOME, in
 * that order. Environment changes go through a scoped guard, so that one case does not affect the
 * next.
 */
#include "engine/store/StoreKey.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SecurePrefs.h"
#include "engine/store/StoreDirectory.h"
#include "tests/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets a variable, or removes it when given nullopt, and puts the earlier state back on
// destruction. Guards on the same variable must end in reverse order, as locals do. The
// environment belongs to the whole process, so other threads see the change.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // Copied at once, because the setenv below may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        value ? setenv(name_.c_str(), value->c_str(), 1) : unsetenv(name_.c_str());
    }
    ~ScopedEnv() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }
    // A copy would restore the variable a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

const auto kQuiet = [](std::string_view) {};

TEST(StoreKey, GeneratedOnceKeptMode0600AndReused) {
    tests::TempDir dir{"store"};
    const auto store = dir / "secure.db";
    const mode_t old = umask(0);  // the file mode must not depend on the caller's umask
    const auto first = LoadStoreKey(Settings::FromJson("{}"), store, kQuiet);
    // Restored before the first fatal check, which could otherwise leave the test early with the
    // umask still at 0.
    umask(old);

    struct stat st {};
    ASSERT_EQ(stat(StoreKeyFile(store).c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(LoadStoreKey(Settings::FromJson("{}"), store, kQuiet), first);
    EXPECT_NE(first, StoreKeyBytes{});

    // Values sealed under the kept key read back in a later run.
    SecurePrefs::Open(store, first, kQuiet)->SetString("k", "v");
    EXPECT_EQ(
        SecurePrefs::Open(store, LoadStoreKey(Settings::FromJson("{}"), store, kQuiet), kQuiet)->GetString("k", "-"),
        "v");
}

TEST(StoreKey, SettingTakesPrecedenceAndMustBeHex) {
    tests::TempDir dir{"store"};
    const auto store = dir / "secure.db";
    // 64 hex digits make 32 bytes, and each pair "aa" becomes 0xaa.
    const std::string hex(64, 'a');
    const auto key = LoadStoreKey(Settings::FromJson(R"({"storeKey": ")" + hex + R"("})"), store, kQuiet);
    EXPECT_EQ(key, [] {
        StoreKeyBytes k;
        k.fill(0xaa);
        return k;
    }());
    // A key from the settings is not written to disk.
    EXPECT_FALSE(fs::exists(StoreKeyFile(store)));

    // One digit too few, one too many, the right length with a digit that is not hex, and no
    // digits at all.
    for (const std::string& bad :
         {std::string(63, 'a'), std::string(65, 'a'), std::string(63, 'a') + "g", std::string()}) {
        try {
            LoadStoreKey(Settings::FromJson(R"({"storeKey": ")" + bad + R"("})"), store, kQuiet);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            // Searching for an empty string always matches at position 0, so the check below would
            // fail for it whatever the message said.
            if (!bad.empty()) {
                // The error must not repeat the rejected key, since messages tend to end up in
                // logs.
                EXPECT_EQ(std::string(e.what()).find(bad), std::string::npos);
            }
        }
    }
}

TEST(StoreKey, AKeyFileWithoutAKeyIsReplacedAndLogged) {
    tests::TempDir dir{"store"};
    const auto store = dir / "secure.db";
    std::ofstream(StoreKeyFile(store)) << "not a key";
    std::vector<std::string> lines;
    const auto key = LoadStoreKey(Settings::FromJson("{}"), store, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(lines.size(), 1u);
    // The unusable file is kept under a new name instead of being overwritten.
    EXPECT_TRUE(fs::exists(StoreKeyFile(store).string() + ".bad"));
    // The replacement was saved: a second load returns the same key.
    EXPECT_EQ(LoadStoreKey(Settings::FromJson("{}"), store, kQuiet), key);
}

TEST(StoreDirectory, FollowsSettingThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string json;
        std::optional<std::string> xdg, home;
        std::optional<std::string> expected;  // nullopt: an error
    };
    // The setting is used as it stands, while the XDG and HOME bases get a subdirectory. A
    // relative XDG path is skipped and HOME decides.
    const Case cases[] = {
        {"setting", R"({"storeDir": "/data/x"})", "/xdg", "/home/u", "/data/x"},
        {"xdg", "{}", "/xdg", "/home/u", "/xdg/lanewing"},
        {"relative xdg ignored", "{}", "rel/xdg", "/home/u", "/home/u/.local/share/lanewing"},
        {"home", "{}", std::nullopt, "/home/u", "/home/u/.local/share/lanewing"},
        {"nothing", "{}", std::nullopt, std::nullopt, std::nullopt},
    };
    // This variable outranks everything in the table, so a value inherited from the caller's shell
    // would spoil each case.
    const ScopedEnv data("LANEWING_DATA_DIR", std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        const auto settings = Settings::FromJson(c.json);
        if (c.expected) {
            EXPECT_EQ(StoreDirectory(settings), fs::path(*c.expected));
        } else {
            EXPECT_THROW(StoreDirectory(settings), std::runtime_error);
        }
    }
    // Nested inside the guard above: this one ends first and unsets the variable again, then the
    // outer one restores the caller's value.
    const ScopedEnv env("LANEWING_DATA_DIR", "/env/data");
    EXPECT_EQ(StoreDirectory(Settings::FromJson(R"({"storeDir": "/data/x"})")), fs::path("/env/data"));
}

}  // namespace
}  // namespace engine
