#include "game/menus/AscLoTect.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/time/Engine.h"
#include "game/menus/Texts.h"

namespace game::menus {

void AscLoTect::Start() {
    engine::Debug::Log(FilePathA);
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(engine::Engine::Current().assets().root(), ec);
    const fs::path file = fs::weakly_canonical(root / (std::string(FilePathA) + std::string(FilePathB)), ec);
    // Only a file inside the data folder is read, whatever the two pieces say.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    std::ifstream in;
    if (!ec && rootEnd == root.end() && fileAt != file.end()) in.open(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning(std::string(AssetFileMissingLog) + std::string(FilePathB));
        return;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Debug::Log(std::string(AssetFileLog) + std::to_string(bytes.size()) + " bytes");
}

}  // namespace game::menus
