/*
 * Finds the folder of the running executable through Linux's /proc and looks for data at a fixed
 * path from it.
 */
#include "engine/settings/InstallPaths.h"

#include <system_error>

namespace engine {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::optional<std::filesystem::path> InstalledData(std::string_view relative) {
    const std::filesystem::path dir = ExecutableDir();
    if (dir.empty()) return std::nullopt;
    // Folds any ".." by text alone; whether the path exists is asked after.
    const std::filesystem::path path = (dir / LANEWING_INSTALLED_DATA / relative).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    return path;
}

}  // namespace engine
