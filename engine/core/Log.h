#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// The debug log: plain lines, kept for tests, echoed to stderr from `echoFrom` up unless quiet,
// and written to a file when one is given. The newest `capacity` lines are kept in storage made
// on the first line and reused after, so writing a line allocates nothing once the kept text has
// found its size.
class Log {
    struct Span {
        std::size_t offset;
        std::size_t size;
    };

public:
    // A read-only view of the kept lines, oldest first; valid until the next Write or Clear.
    class Lines {
    public:
        class iterator {
        public:
            using iterator_concept = std::forward_iterator_tag;
            using iterator_category = std::input_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            std::string_view operator*() const { return log_->At(i_); }
            iterator& operator++() {
                ++i_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++i_;
                return old;
            }
            bool operator==(const iterator& o) const { return i_ == o.i_; }

        private:
            friend class Lines;
            iterator(const Log* log, std::size_t i) : log_(log), i_(i) {}
            const Log* log_ = nullptr;
            std::size_t i_ = 0;
        };
        using const_iterator = iterator;
        using value_type = std::string_view;

        std::size_t size() const { return log_->count_; }
        bool empty() const { return log_->count_ == 0; }
        std::string_view operator[](std::size_t i) const { return log_->At(i); }
        std::string_view front() const { return (*this)[0]; }
        std::string_view back() const { return (*this)[size() - 1]; }
        iterator begin() const { return {log_, 0}; }
        iterator end() const { return {log_, size()}; }

    private:
        friend class Log;
        explicit Lines(const Log& log) : log_(&log) {}
        const Log* log_;
    };

    void Write(std::string_view line, LogLevel level = LogLevel::Debug);
    Lines lines() const { return Lines(*this); }
    bool Contains(std::string_view fragment) const;
    void Clear() { first_ = count_ = end_ = 0; }
    bool echo = true;
    LogLevel echoFrom = LogLevel::Debug;
    std::size_t capacity = 20000;

    // Every line from now on also goes to `file`, as it comes, after its wall-clock time and
    // level (`2025-06-01 12:34:56.789 warning text`). The file a previous run left is kept as
    // `file.1` (and that one as `file.2`, up to `keptFiles`); a file that grows past `maxBytes`
    // is rotated the same way. Throws std::runtime_error when the file cannot be opened.
    void WriteToFile(const std::filesystem::path& file, std::size_t maxBytes = 4 << 20, int keptFiles = 3);
    // The time stamp and level a file line starts with, `2025-06-01 12:34:56.789 error `, written
    // into `out` (at least kStampSize characters); returns its length.
    static constexpr std::size_t kStampSize = 40;
    std::size_t Stamp(LogLevel level, char* out);

private:
    std::string_view At(std::size_t i) const;
    void Reshape();
    std::size_t MakeRoom(std::size_t size, std::size_t keepFrom);

    void Rotate();

    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Close> file_;
    std::filesystem::path filePath_;
    std::size_t fileBytes_ = 0, maxFileBytes_ = 0;
    int keptFiles_ = 0;
    // The date and time of the second the last stamp fell in, formatted once for its lines.
    long long stampSecond_ = -1;
    char stampText_[24] = {};

    std::vector<Span> spans_;        // a ring of `capacity` lines from first_
    std::unique_ptr<char[]> chars_;  // the lines' text in order, up to end_, of charsSize_
    std::size_t charsSize_ = 0;
    std::size_t first_ = 0, count_ = 0, end_ = 0;
};

namespace Debug {
void Log(std::string_view line);
// Lines the player should see in the terminal as well.
void LogWarning(std::string_view line);
void LogError(std::string_view line);
// `text` followed by `number` in decimal, built without a heap string.
void Log(std::string_view text, long long number);
}  // namespace Debug

}  // namespace engine
