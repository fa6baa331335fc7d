#pragma once

#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace server {

// What the operator is told, one line each with a time stamp and a level, from any thread; and
// the requests refused, counted by reason and request kind, for a line now and then. No line
// ever holds a request's values: a key, an id or a code never reaches it.
class OperatorLog {
public:
    enum class Level { Info, Warning, Error };

    explicit OperatorLog(std::ostream& out) : out_(out) {}

    void Write(Level level, std::string_view text);
    void Info(std::string_view text) { Write(Level::Info, text); }
    void Warning(std::string_view text) { Write(Level::Warning, text); }
    void Error(std::string_view text) { Write(Level::Error, text); }

    // A request refused (for `reason`) or answered from its record; kind: the request's kind, or
    // a word for where it was refused.
    void Count(std::string_view reason, std::string_view kind);
    // "kind reason N, ..." of the counts since the last call, or empty; the totals stay.
    std::string TakeCounts();
    // "kind reason N, ..." of every count so far, or empty.
    std::string Totals() const;

private:
    using Counts = std::map<std::string, long, std::less<>>;
    static std::string Text(const Counts& counts);

    std::ostream& out_;
    mutable std::mutex mutex_;
    Counts recent_, totals_;
};

}  // namespace server

#include <chrono>
#include <condition_variable>
#include <thread>

namespace server {

// While it lives, writes a line of the requests refused since the last one, every period in
// which there were any.
class RefusalReport {
public:
    RefusalReport(OperatorLog& log, std::chrono::milliseconds period);
    ~RefusalReport();
    RefusalReport(const RefusalReport&) = delete;
    RefusalReport& operator=(const RefusalReport&) = delete;

private:
    OperatorLog& log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace server
