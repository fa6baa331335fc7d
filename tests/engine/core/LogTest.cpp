/*
 * Exercises the log in three ways: the bounded ring of recent lines held in memory, the
 * `Debug::Log` call that joins a text and a number, and the rotated files on disk. The ring tests
 * write known lines and compare a copy of what is kept with the newest entries of a plain vector.
 * The file tests read the files back as text and strip the stamp and level from each line, so that
 * the expected contents can be spelled out although the clock differs on each run.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Engine.h"
#include "tests/TempDir.h"

using namespace engine;

namespace {

struct LogRing : ::testing::Test {
    Log log;
    LogRing() { log.echo = false; }
    // Copies the text out, because the views from `lines()` point into the log's storage and a
    // later write may move or drop what they refer to.
    std::vector<std::string> Kept() const {
        std::vector<std::string> out;
        for (std::string_view l : log.lines()) out.emplace_back(l);
        return out;
    }
};

// Lines of every length from empty to far past the first text buffer, so the ring wraps, moves
// its text to the front and grows while lines are dropped.
std::string LineNumber(int i) {
    // The leading number keeps the lines distinct even where lengths and letters recur: 5 gives
    // "5" and 40000 times 'f', 9 gives "9" and 17 times 'j'.
    const int lengths[] = {0, 3, 17, 200, 1, 40000, 90};
    return std::to_string(i) + std::string(size_t(lengths[i % 7]), char('a' + i % 26));
}

TEST_F(LogRing, KeepsTheNewestLinesInOrderThroughWrapsAndGrowth) {
    for (std::size_t capacity : {1u, 3u, 7u, 64u}) {
        // Emptied before the capacity changes, so that no round starts with lines from the one
        // before.
        log.Clear();
        log.capacity = capacity;
        std::vector<std::string> written;
        for (int i = 0; i < 500; ++i) {
            written.push_back(LineNumber(i));
            log.Write(written.back());
            ASSERT_EQ(log.lines().back(), written.back()) << capacity << " " << i;
        }
        // With capacity 64 these are the lines numbered 436 to 499.
        std::vector<std::string> newest(written.end() - long(capacity), written.end());
        EXPECT_EQ(Kept(), newest) << capacity;
        EXPECT_EQ(log.lines().size(), capacity);
        EXPECT_EQ(log.lines().front(), newest.front());
        EXPECT_EQ(log.lines()[capacity - 1], newest.back());
    }
}

TEST_F(LogRing, ALongLineAndAnEmptyLineAreKeptAsWritten) {
    const std::string huge(300000, 'x');  // larger than the whole first buffer
    log.Write("before");
    log.Write(huge);
    log.Write("");
    log.Write("after");
    EXPECT_EQ(Kept(), (std::vector<std::string>{"before", huge, "", "after"}));
    EXPECT_TRUE(log.Contains("fter"));
    EXPECT_FALSE(log.Contains("xy"));
}

TEST_F(LogRing, ClearEmptiesAndTheNextLinesStartAfresh) {
    for (int i = 0; i < 50; ++i) log.Write(LineNumber(i));
    log.Clear();
    EXPECT_TRUE(log.lines().empty());
    // An empty text occurs in any line, so this is false only because there is no line left to
    // search.
    EXPECT_FALSE(log.Contains(""));
    EXPECT_EQ(log.lines().begin(), log.lines().end());
    log.Write("one");
    EXPECT_EQ(Kept(), std::vector<std::string>{"one"});
}

TEST_F(LogRing, ALowerCapacityKeepsTheNewestAndZeroKeepsNone) {
    for (int i = 0; i < 10; ++i) log.Write(LineNumber(i));
    log.capacity = 2;
    // The lower limit is checked after a further write: of the eleven lines written so far, 0 to 8
    // go, while 9 and "ten" stay.
    log.Write("ten");
    EXPECT_EQ(Kept(), (std::vector<std::string>{LineNumber(9), "ten"}));
    log.capacity = 0;
    log.Write("gone");
    EXPECT_TRUE(log.lines().empty());
}

// The view points into the log's own storage; writing one of its lines back must copy it whole
// even when that very line is the one dropped to make room.
TEST_F(LogRing, ALineReadFromTheLogCanBeWrittenBack) {
    log.capacity = 2;
    log.Write(std::string(50000, 'p'));
    log.Write("q");
    // Each write drops the front line and appends its text, so the two lines swap places; 40 is
    // even, so they end in the order they began.
    for (int i = 0; i < 40; ++i) log.Write(log.lines().front());
    EXPECT_EQ(Kept(), (std::vector<std::string>{std::string(50000, 'p'), "q"}));
}

TEST(DebugLog, TextAndNumberMakeOneLine) {
    Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    // Must outlive `cases`, whose last entry holds only a view of it.
    const std::string longText(400, 'L');
    struct Case {
        std::string_view text;
        long long number;
        std::string line;
    };
    const Case cases[] = {
        {"hit blocked: ", 137, "hit blocked: 137"},
        {"", -42, "-42"},
        {"n=", 0, "n=0"},
        {"max ", 9223372036854775807LL, "max 9223372036854775807"},
        {longText, 5, longText + "5"},
    };
    for (const Case& c : cases) {
        Debug::Log(c.text, c.number);
        EXPECT_EQ(e.log().lines().back(), c.line);
    }
    // One line for each call and none besides, so an engine started with these settings must not
    // log anything itself.
    EXPECT_EQ(e.log().lines().size(), std::size(cases));
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The level of a file line that starts with `YYYY-MM-DD HH:MM:SS.mmm level `, and its text.
std::optional<std::pair<std::string, std::string>> SplitStamp(const std::string& line) {
    constexpr std::string_view shape = "0000-00-00 00:00:00.000 ";
    if (line.size() < shape.size()) return std::nullopt;
    // A '0' in the shape stands for any digit and the rest must match exactly. The cast is needed
    // because `isdigit` is undefined for negative `char` values.
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i])
            return std::nullopt;
    // The stamp takes 24 characters, so in a debug line this space is at 29: the level is the 5
    // characters from 24, and the text starts at 30 and may be empty.
    const std::size_t end = line.find(' ', shape.size());
    if (end == std::string::npos) return std::nullopt;
    std::string level = line.substr(shape.size(), end - shape.size());
    if (level != "debug" && level != "warning" && level != "error") return std::nullopt;
    return std::pair{std::move(level), line.substr(end + 1)};
}

// The file's lines without their time stamps and levels; a line without one reads "?".
std::string Unstamped(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto split = SplitStamp(line);
        out += (split ? split->second : "?" + line) + "\n";
    }
    return out;
}

TEST_F(LogRing, EachLineReachesTheFileAsItComesWithItsTimeAndLevel) {
    tests::TempDir dir{"log"};
    const auto file = dir / "game.log";
    log.WriteToFile(file);
    const std::time_t before = std::time(nullptr);
    log.Write("first");
    EXPECT_EQ(Unstamped(FileText(file)), "first\n");  // read while the log is still open
    log.Write("second", LogLevel::Warning);
    log.Write("third", LogLevel::Error);
    const std::string text = FileText(file);
    EXPECT_EQ(Unstamped(text), "first\nsecond\nthird\n");
    std::istringstream lines(text);
    std::vector<std::string> levels;
    for (std::string line; std::getline(lines, line);) {
        const auto split = SplitStamp(line);
        ASSERT_TRUE(split) << line;
        levels.push_back(split->first);
        std::tm local{};
        std::istringstream(line) >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
        // Lets `mktime` work out whether daylight saving applies; the 0 from the zeroed struct
        // would say it does not and could put summer times an hour off.
        local.tm_isdst = -1;
        EXPECT_LE(std::abs(std::difftime(std::mktime(&local), before)), 5.0) << line;
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"debug", "warning", "error"}));
    // The kept lines and the terminal carry no stamp.
    EXPECT_EQ(Kept(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(LogRing, TheFileGetsEveryLineAndTheLastRunsAreKeptBesideIt) {
    tests::TempDir dir{"log"};
    const auto file = dir / "game.log";
    for (const char* run : {"one", "two", "three", "four"}) {
        // Destroyed at the end of each pass, so one run's log is gone before the next opens the
        // same path.
        Log own;
        own.echo = false;
        own.WriteToFile(file, 1 << 20, 2);
        own.Write(std::string(run) + " debug");
        own.Write(std::string(run) + " error", LogLevel::Error);
    }
    // With two old files kept, each new run shifts the others by one: "three" is now at .1, "two"
    // at .2, and "one" has been dropped.
    EXPECT_EQ(Unstamped(FileText(file)), "four debug\nfour error\n");
    EXPECT_EQ(Unstamped(FileText(dir / "game.log.1")), "three debug\nthree error\n");
    EXPECT_EQ(Unstamped(FileText(dir / "game.log.2")), "two debug\ntwo error\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "game.log.3"));
}

TEST_F(LogRing, AFileThatGrowsPastItsLimitIsRotated) {
    tests::TempDir dir{"log"};
    const auto file = dir / "game.log";
    // A stamped line is about 35 bytes: a limit of 60 holds one line and never two.
    log.WriteToFile(file, 60, 1);
    for (const char* line : {"0123456789", "abcdefghij", "ABCDEFGHIJ"}) log.Write(line);
    // The third line is in the current file and the second in .1; the first is gone, because only
    // one old file is kept.
    EXPECT_EQ(Unstamped(FileText(dir / "game.log.1")), "abcdefghij\n");
    log.WriteToFile(file, 60, 1);  // closes and rotates, so both files are complete
    EXPECT_EQ(Unstamped(FileText(dir / "game.log.1")), "ABCDEFGHIJ\n");
    EXPECT_EQ(log.lines().size(), 3u);
    // A failed open throws, yet the log must go on keeping lines in memory.
    EXPECT_THROW(log.WriteToFile(dir / "no-such-folder" / "game.log"), std::runtime_error);
    log.Write("still kept");
    EXPECT_EQ(log.lines().back(), "still kept");
}

}  // namespace
