#include "server/OperatorLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace server {

namespace {

std::string_view LevelName(OperatorLog::Level level) {
    switch (level) {
        case OperatorLog::Level::Info: return "INFO";
        case OperatorLog::Level::Warning: return "WARN";
        case OperatorLog::Level::Error: return "ERROR";
    }
    return "?";
}

// UTC to the millisecond: 2026-01-05T02:04:18.123Z.
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return text;
}

}  // namespace

void OperatorLog::Write(Level level, std::string_view text) {
    std::string line = Stamp();
    line += ' ';
    line += LevelName(level);
    line += ' ';
    line += text;
    line += '\n';
    const std::lock_guard lock(mutex_);
    out_ << line << std::flush;
}

void OperatorLog::Count(std::string_view reason, std::string_view kind) {
    std::string key(kind);
    key += ' ';
    key += reason;
    const std::lock_guard lock(mutex_);
    ++recent_[key];
    ++totals_[key];
}

std::string OperatorLog::Text(const Counts& counts) {
    std::string text;
    for (const auto& [key, n] : counts) {
        if (!text.empty()) text += ", ";
        text += key + ' ' + std::to_string(n);
    }
    return text;
}

std::string OperatorLog::TakeCounts() {
    const std::lock_guard lock(mutex_);
    auto text = Text(recent_);
    recent_.clear();
    return text;
}

std::string OperatorLog::Totals() const {
    const std::lock_guard lock(mutex_);
    return Text(totals_);
}

}  // namespace server

namespace server {

RefusalReport::RefusalReport(OperatorLog& log, std::chrono::milliseconds period) : log_(log) {
    thread_ = std::thread([this, period] {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, period, [this] { return done_; })) {
            const auto counts = log_.TakeCounts();
            if (!counts.empty()) log_.Warning("refused or answered again: " + counts);
        }
    });
}

RefusalReport::~RefusalReport() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

}  // namespace server
