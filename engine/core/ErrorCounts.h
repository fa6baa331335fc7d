#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A place in the source: as a default argument, `Here()` gives the caller's file and line.
// (Not std::source_location: the fuzzing build's clang 14 cannot compile it.)
struct CodeSite {
    const char* file = "";
    std::uint_least32_t line = 0;
    static constexpr CodeSite Here(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE()) {
        return {file, line};
    }
};

// Errors the game caught and went on from, counted by the place that caught them, so a run can
// show what it swallowed instead of hiding it.
class ErrorCounts {
public:
    // A catch site: the source file's name (without folders) and the line.
    struct Site {
        std::string_view file;
        std::uint_least32_t line = 0;
        static Site Of(CodeSite where);
        std::string Name() const;  // "File.cpp:12"
        auto operator<=>(const Site&) const = default;
    };

    // Counts one error at `site`; true when it is the site's first.
    bool Note(Site site);
    // The same for a site that is no place in the source: a guarded callback ("Type.Method")
    // or a scene load ("LoadScene(name)").
    bool Note(std::string_view named);
    int Count(Site site) const;
    int Count(std::string_view named) const;
    int Total() const;
    bool empty() const { return counts_.empty() && named_.empty(); }
    // Every site with its count, keyed by the site's name.
    std::map<std::string, int> BySite() const;
    void Clear() {
        counts_.clear();
        named_.clear();
    }

private:
    std::map<Site, int> counts_;
    std::map<std::string, int, std::less<>> named_;
};

// Call inside a catch block whose error the caller goes on from: the error is counted at the
// caller's line in the current world's counts; the site's first, with its message, is echoed as
// a warning to the terminal only, so the lines a run keeps stay its own (the report counts).
void Swallowed(CodeSite where = CodeSite::Here()) noexcept;

}  // namespace engine
