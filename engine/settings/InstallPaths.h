#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// An installed game keeps its data beside its executables: <prefix>/bin/lanewing reads
// <prefix>/share/lanewing/ (the build's install directories say the way from one to the other),
// so a copy of the prefix anywhere runs without the source tree.
std::filesystem::path ExecutableDir();  // empty where the system does not say
// `relative` in the installed data folder, when the running executable has one and it holds it;
// nothing for a build tree's executable.
std::optional<std::filesystem::path> InstalledData(std::string_view relative);

}  // namespace engine
