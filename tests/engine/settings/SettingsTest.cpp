/*
 * Checks how settings are found and read: JSON with comments, environment variables over the file,
 * and values set in code over both. Tests that depend on the environment hold ScopedEnv objects,
 * which put the old values back when they go out of scope. File tests write into a scratch folder
 * and point LANEWING_CONFIG at it, or clear that variable to try the fallback.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // The old value is copied before the variable is changed, because getenv's pointer may not
        // stay valid after setenv or unsetenv.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    // A variable that did not exist before is removed again, not left as an empty text.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

class SettingsFiles : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::ofstream(path) << text;
        return path;
    }

    tests::TempDir scratch_{"settings"};
    // Initialised from scratch_, so it must stay declared after it.
    fs::path dir_ = scratch_.path();
};

constexpr const char* kSample = R"(
// comment before
{
  "serverBase": "http://example.test:9000/api", /* inline */
  "httpTimeoutMs": 2500,
  "storeDir": "/tmp/stores",
  "flag": true,
  "ratio": 0.5,
  "nested": {"a": 1}
}
)";

TEST(Settings, ReadsTextsAndNumbersFromCommentedJson) {
    const auto s = Settings::FromJson(kSample);
    EXPECT_EQ(s.Text("serverBase"), "http://example.test:9000/api");
    EXPECT_EQ(s.Int("httpTimeoutMs", 7), 2500);
    // A number or a boolean can be read as text, but the nested object below counts as no text at
    // all.
    EXPECT_EQ(s.Text("httpTimeoutMs"), "2500");
    EXPECT_EQ(s.Text("flag"), "true");
    EXPECT_EQ(s.Text("missing"), std::nullopt);
    EXPECT_EQ(s.Text("missing", "fallback"), "fallback");
    EXPECT_EQ(s.Text("nested"), std::nullopt);
    EXPECT_EQ(s.Int("missing", 7), 7);
    // Int takes whole numbers alone: a URL, 0.5 and true each give the caller's default of 7.
    EXPECT_EQ(s.Int("serverBase", 7), 7);
    EXPECT_EQ(s.Int("ratio", 7), 7);
    EXPECT_EQ(s.Int("flag", 7), 7);
}

TEST(Settings, EnvironmentNamesAreUpperSnakeWithPrefix) {
    EXPECT_EQ(Settings::EnvironmentName("serverBase"), "LANEWING_SERVER_BASE");
    EXPECT_EQ(Settings::EnvironmentName("httpConnectTimeoutMs"), "LANEWING_HTTP_CONNECT_TIMEOUT_MS");
    EXPECT_EQ(Settings::EnvironmentName("cipherIv"), "LANEWING_CIPHER_IV");
    // An exception to the naming rule, which would give LANEWING_STORE_DIR.
    EXPECT_EQ(Settings::EnvironmentName("storeDir"), "LANEWING_DATA_DIR");
}

TEST(Settings, EnvironmentOverridesTheFileAndSetOverridesBoth) {
    const ScopedEnv base("LANEWING_SERVER_BASE", "http://127.0.0.1:4321");
    const ScopedEnv timeout("LANEWING_HTTP_TIMEOUT_MS", "900");
    const ScopedEnv data("LANEWING_DATA_DIR", "/var/tmp/other");
    const ScopedEnv empty("LANEWING_FLAG", "");
    auto s = Settings::FromJson(kSample);
    EXPECT_EQ(s.Text("serverBase"), "http://127.0.0.1:4321");
    EXPECT_EQ(s.Int("httpTimeoutMs", 7), 900);
    EXPECT_EQ(s.Text("storeDir"), "/var/tmp/other");
    EXPECT_EQ(s.Text("flag"), "true");  // empty variable counts as unset

    {
        // Set after the settings were made and still seen, so the environment is looked up at each
        // read. Once the scope ends, the value is gone again.
        const ScopedEnv fresh("LANEWING_NOT_IN_FILE", "from env");
        EXPECT_EQ(s.Text("notInFile"), "from env");
    }
    EXPECT_EQ(s.Text("notInFile"), std::nullopt);

    s.Set("serverBase", "http://127.0.0.1:5555");
    EXPECT_EQ(s.Text("serverBase"), "http://127.0.0.1:5555");
    // Trailing letters spoil the whole number: the result is the default 7, not 12, nor the 900
    // from the environment or the 2500 from the file.
    s.Set("httpTimeoutMs", "12x");
    EXPECT_EQ(s.Int("httpTimeoutMs", 7), 7);
}

TEST_F(SettingsFiles, LoadsTheFileNamedByTheEnvironment) {
    const auto file = Write("client.json", kSample);
    const ScopedEnv config("LANEWING_CONFIG", file.string());
    // Cleared because a value from the environment would hide the one in the file.
    const ScopedEnv base("LANEWING_SERVER_BASE", std::nullopt);
    const auto s = Settings::Load();
    EXPECT_EQ(s.Text("serverBase"), "http://example.test:9000/api");
}

TEST_F(SettingsFiles, MissingFileGivesEmptySettingsAndOneLogLine) {
    const ScopedEnv config("LANEWING_CONFIG", (dir_ / "absent.json").string());
    const ScopedEnv base("LANEWING_SERVER_BASE", "http://127.0.0.1:1");
    std::vector<std::string> lines;
    const auto s = Settings::Load([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(s.Text("cipherKey"), std::nullopt);
    // A missing file does not switch off the environment.
    EXPECT_EQ(s.Text("serverBase"), "http://127.0.0.1:1");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("absent.json"), std::string::npos);
}

TEST_F(SettingsFiles, MalformedFileIsAClearErrorWithoutItsContent) {
    // In turn: a doubled comma, an array at the top level, an object left open and a number too
    // large for a double. Each holds the same marker text, which the error must not repeat while
    // it does name the file.
    for (const std::string text : {"{\"cipherKey\": \"SeCrEt99\",, }", "[\"SeCrEt99\"]", "{\"cipherKey\": \"SeCrEt99\"",
                                   "{\"cipherKey\": \"SeCrEt99\", \"httpTimeoutMs\": 838e8608}"}) {
        SCOPED_TRACE(text);
        const auto file = Write("bad.json", text);
        const ScopedEnv config("LANEWING_CONFIG", file.string());
        try {
            Settings::Load();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos);
            EXPECT_EQ(what.find("SeCrEt99"), std::string::npos);
        }
    }
}

TEST_F(SettingsFiles, FallsBackToTheSourceTreeConfig) {
    const ScopedEnv config("LANEWING_CONFIG", std::nullopt);
    const auto cwd = fs::current_path();
    // Moves to a scratch folder so that a config in the usual working folder cannot satisfy the
    // test. The working folder belongs to the whole process, so it is put back before the check.
    fs::current_path(dir_);
    const auto s = Settings::Load();
    fs::current_path(cwd);
    EXPECT_TRUE(s.Text("cipherKey").has_value());
}

TEST(Settings, ShippedConfigHoldsTheProtocolKeys) {
    const auto s = Settings::LoadFile(fs::path(LANEWING_SOURCE_DIR) / "config/client.json");
    for (const char* key : {"cipherKey", "cipherIv", "replyKey"}) {
        SCOPED_TRACE(key);
        const auto value = s.Text(key);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->size(), 8u);
        // Accepts '!' to '~': printable ASCII without the space.
        for (const char c : *value) EXPECT_TRUE(c > 0x20 && c < 0x7F);
    }
    EXPECT_TRUE(s.Text("serverBase").has_value());
    // The default of 0 makes a missing or non-numeric timeout fail the check.
    EXPECT_GT(s.Int("httpConnectTimeoutMs", 0), 0);
    EXPECT_GT(s.Int("httpTimeoutMs", 0), 0);
    EXPECT_EQ(s.Text("storeKey"), std::nullopt);  // generated per device, never shipped
}

}  // namespace
}  // namespace engine
