#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace server {

struct ServerOptions {
    int port = -1;  // 0: any free port
    std::filesystem::path db;
    std::filesystem::path catalogue;
    std::filesystem::path items;  // the game's item catalogue
    std::optional<std::filesystem::path> config;
    bool help = false;  // asked for the usage; nothing else is read

    // Throws std::invalid_argument with the usage text on anything it does not understand.
    static ServerOptions Parse(std::span<const std::string_view> args, std::filesystem::path defaultCatalogue,
                               std::filesystem::path defaultItems);
};

}  // namespace server
