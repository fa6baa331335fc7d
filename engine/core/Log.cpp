#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr std::size_t kFirstChars = 64 * 1024;
// The first text storage holds a full ring of lines this long on average, so a long run's log
// does not grow it again as it fills. It is not written ahead: what no line reaches costs no memory.
constexpr std::size_t kLineRoom = 48;
}  // namespace

std::string_view Log::At(std::size_t i) const {
    const Span& s = spans_[(first_ + i) % spans_.size()];
    return {chars_.get() + s.offset, s.size};
}

void Log::WriteToFile(const std::filesystem::path& file, std::size_t maxBytes, int keptFiles) {
    filePath_ = file;
    maxFileBytes_ = maxBytes;
    keptFiles_ = keptFiles;
    file_.reset();
    Rotate();
}

void Log::Rotate() {
    file_.reset();
    std::error_code ignored;
    if (std::filesystem::exists(filePath_, ignored)) {
        for (int i = keptFiles_ - 1; i >= 1; --i) {
            auto from = filePath_;
            from += "." + std::to_string(i);
            auto to = filePath_;
            to += "." + std::to_string(i + 1);
            std::filesystem::rename(from, to, ignored);
        }
        auto first = filePath_;
        first += ".1";
        if (keptFiles_ > 0) std::filesystem::rename(filePath_, first, ignored);
        else std::filesystem::remove(filePath_, ignored);
    }
    file_.reset(std::fopen(filePath_.c_str(), "w"));
    if (!file_) throw std::runtime_error("cannot write the log file " + filePath_.string());
    fileBytes_ = 0;
}

std::size_t Log::Stamp(LogLevel level, char* out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != stampSecond_) {
        stampSecond_ = now.tv_sec;
        std::tm local{};
        const std::time_t seconds = now.tv_sec;
        localtime_r(&seconds, &local);
        std::strftime(stampText_, sizeof stampText_, "%Y-%m-%d %H:%M:%S", &local);
    }
    const std::size_t date = std::strlen(stampText_);
    std::memcpy(out, stampText_, date);
    const long millis = now.tv_nsec / 1000000;
    char* p = out + date;
    *p++ = '.';
    *p++ = char('0' + millis / 100);
    *p++ = char('0' + millis / 10 % 10);
    *p++ = char('0' + millis % 10);
    *p++ = ' ';
    const std::string_view name = level == LogLevel::Error     ? "error "
                                  : level == LogLevel::Warning ? "warning "
                                                               : "debug ";
    std::memcpy(p, name.data(), name.size());
    return std::size_t(p - out) + name.size();
}

void Log::Write(std::string_view line, LogLevel level) {
    if (echo && level >= echoFrom) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (file_) {
        char stamp[kStampSize];
        const std::size_t stampSize = Stamp(level, stamp);
        const std::size_t size = stampSize + line.size() + 1;
        if (fileBytes_ + size > maxFileBytes_ && fileBytes_ > 0) {
            try {
                Rotate();
            } catch (const std::runtime_error&) {
                // A full or vanished disk ends the file; the lines are still kept and echoed.
            }
        }
        if (file_) {
            std::fwrite(stamp, 1, stampSize, file_.get());
            std::fwrite(line.data(), 1, line.size(), file_.get());
            std::fputc('\n', file_.get());
            // Each line reaches the file as it comes, so a tail of the log follows the game.
            std::fflush(file_.get());
            fileBytes_ += size;
        }
    }
    if (capacity == 0) {
        Clear();
        return;
    }
    if (spans_.size() != capacity) Reshape();
    if (count_ == capacity) {
        first_ = (first_ + 1) % capacity;
        --count_;
    }
    // A line taken from this log keeps its text while room is made.
    const char* base = chars_.get();
    const bool own = !line.empty() && std::less_equal<const char*>()(base, line.data()) &&
                     std::less<const char*>()(line.data(), base + end_);
    const std::size_t at = own ? std::size_t(line.data() - base) : 0;
    std::size_t keepFrom = count_ ? spans_[first_].offset : end_;
    if (own) keepFrom = std::min(keepFrom, at);
    const std::size_t moved = MakeRoom(line.size(), keepFrom);
    if (own) line = {chars_.get() + (at - moved), line.size()};
    if (!line.empty()) std::memmove(chars_.get() + end_, line.data(), line.size());
    spans_[(first_ + count_) % capacity] = {end_, line.size()};
    end_ += line.size();
    ++count_;
}

// Keeps the newest lines when `capacity` has changed since the ring was made.
void Log::Reshape() {
    std::vector<Span> ring(capacity);
    const std::size_t keep = std::min(count_, capacity);
    for (std::size_t i = 0; i < keep; ++i) ring[i] = spans_[(first_ + count_ - keep + i) % spans_.size()];
    spans_.swap(ring);
    first_ = 0;
    count_ = keep;
}

// Moves the text from keepFrom to the front (or into a larger buffer when that would leave less
// than half free), so each move is paid for by as many lines written after it. Returns how far
// the text moved towards the front.
std::size_t Log::MakeRoom(std::size_t size, std::size_t keepFrom) {
    if (charsSize_ - end_ >= size) return 0;
    const std::size_t kept = end_ - keepFrom;
    if (kept + size <= charsSize_ / 2) {
        std::memmove(chars_.get(), chars_.get() + keepFrom, kept);
    } else {
        const std::size_t first = charsSize_ ? 0 : std::max(kFirstChars, capacity * kLineRoom);
        const std::size_t room = std::max(first, 2 * (kept + size));
        auto larger = std::make_unique_for_overwrite<char[]>(room);
        if (kept) std::memcpy(larger.get(), chars_.get() + keepFrom, kept);
        chars_ = std::move(larger);
        charsSize_ = room;
    }
    for (std::size_t i = 0; i < count_; ++i) spans_[(first_ + i) % spans_.size()].offset -= keepFrom;
    end_ = kept;
    return keepFrom;
}

bool Log::Contains(std::string_view fragment) const {
    for (std::string_view l : lines())
        if (l.find(fragment) != std::string_view::npos) return true;
    return false;
}

namespace Debug {
namespace {
void Write(std::string_view line, LogLevel level) {
    if (World* w = World::CurrentOrNull()) w->log().Write(line, level);
    else std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}
}  // namespace

void Log(std::string_view line) { Write(line, LogLevel::Debug); }
void LogWarning(std::string_view line) { Write(line, LogLevel::Warning); }
void LogError(std::string_view line) { Write(line, LogLevel::Error); }

void Log(std::string_view text, long long number) {
    char buffer[256];
    if (text.size() + 24 > sizeof buffer) {
        Log(std::string(text) + std::to_string(number));
        return;
    }
    std::memcpy(buffer, text.data(), text.size());
    auto [end, ec] = std::to_chars(buffer + text.size(), buffer + sizeof buffer, number);
    (void)ec;
    Log(std::string_view(buffer, std::size_t(end - buffer)));
}
}  // namespace Debug

}  // namespace engine
