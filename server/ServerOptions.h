#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace server {

struct ServerOptions {
    int port = -1;     // 0: any free port
    std::string bind;  // the address to listen on
    int workers = 0;   // 0: one per core
    std::string db;    // an SQLite file, or a postgresql:// address
    std::filesystem::path catalogue;
    std::filesystem::path items;  // the game's item catalogue
    std::optional<std::filesystem::path> config;
    bool help = false;  // asked for the usage; nothing else is read

    // Nothing, with `error` told, on a command line it does not understand.
    static std::optional<ServerOptions> Parse(std::span<const std::string_view> args,
                                              std::filesystem::path defaultCatalogue,
                                              std::filesystem::path defaultItems, std::string& error);
};

}  // namespace server
