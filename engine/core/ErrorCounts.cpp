/*
 * Counts swallowed errors in two maps, one keyed by source place and one by free name, which Total
 * and BySite bring together. Swallowed turns its caller's place into a Site, counts it in the
 * current world, and echoes the message only when Note reports a first.
 */
#include "engine/core/ErrorCounts.h"

#include <cstdio>
#include <exception>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

ErrorCounts::Site ErrorCounts::Site::Of(CodeSite where) {
    std::string_view file = where.file;
    // "engine/core/Log.cpp" becomes "Log.cpp"; a bare name stays whole. The view still points into
    // the caller's text, which must outlive the count.
    if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    return {file, where.line};
}

std::string ErrorCounts::Site::Name() const { return std::string(file) + ':' + std::to_string(line); }

bool ErrorCounts::Note(Site site) { return ++counts_[site] == 1; }

bool ErrorCounts::Note(std::string_view named) {
    auto it = named_.find(named);
    if (it == named_.end()) it = named_.emplace(std::string(named), 0).first;
    return ++it->second == 1;
}

int ErrorCounts::Count(Site site) const {
    // Looks up without inserting, so asking about an unseen site leaves empty() true.
    const auto it = counts_.find(site);
    return it == counts_.end() ? 0 : it->second;
}

int ErrorCounts::Count(std::string_view named) const {
    const auto it = named_.find(named);
    return it == named_.end() ? 0 : it->second;
}

int ErrorCounts::Total() const {
    const auto add = [](int sum, const auto& c) { return sum + c.second; };
    return std::accumulate(counts_.begin(), counts_.end(), std::accumulate(named_.begin(), named_.end(), 0, add), add);
}

std::map<std::string, int> ErrorCounts::BySite() const {
    std::map<std::string, int> out(named_.begin(), named_.end());
    // Adds rather than assigns, since a named entry may already hold the same "File.cpp:12" text.
    for (const auto& [site, count] : counts_) out[site.Name()] += count;
    return out;
}

namespace {
std::string MessageOfCurrentError() {
    const std::exception_ptr current = std::current_exception();
    if (!current) return "no error";
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

void Swallowed(CodeSite where) noexcept {
    World* world = World::CurrentOrNull();
    if (!world) return;
    const ErrorCounts::Site site = ErrorCounts::Site::Of(where);
    // Counting comes before the echo checks, so a muted log still counts.
    if (!world->errorCounts().Note(site)) return;
    const Log& log = world->log();
    if (!log.echo || log.echoFrom > LogLevel::Warning) return;
    const std::string line =
        "Went on past an error at " + site.Name() + " (said once, counted after): " + MessageOfCurrentError();
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine
