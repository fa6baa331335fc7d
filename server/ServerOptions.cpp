#include "server/ServerOptions.h"

#include <charconv>
#include <string>

#include "engine/settings/CommandLine.h"
#include "server/Texts.h"

namespace server {

std::optional<ServerOptions> ServerOptions::Parse(std::span<const std::string_view> args,
                                                  std::filesystem::path defaultCatalogue,
                                                  std::filesystem::path defaultItems, std::string& error) {
    static constexpr engine::FlagSpec kFlags[] = {
        {PortOption, true},  {WorkersOption, true},   {BindOption, true},   {DbOption, true},
        {ItemsOption, true}, {CatalogueOption, true}, {ConfigOption, true},
    };
    const auto line = engine::CommandLine::Read(args, kFlags, error);
    if (!line) return std::nullopt;
    ServerOptions options;
    options.help = line->help;
    options.catalogue = std::move(defaultCatalogue);
    options.items = std::move(defaultItems);
    options.bind = BindHost;
    const auto whole = [&](std::string_view name, std::string_view value, int least, int most, int& out) {
        int n = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || end != value.data() + value.size() || n < least || n > most) {
            error = std::string(name) + std::string(NeedsWholeNumberError) + std::to_string(least) + " to " +
                    std::to_string(most);
            return false;
        }
        out = n;
        return true;
    };
    for (const auto& [name, value] : line->flags) {
        if (name == PortOption) {
            if (!whole(name, value, 0, 65535, options.port)) return std::nullopt;
        } else if (name == WorkersOption) {
            if (!whole(name, value, 1, 512, options.workers)) return std::nullopt;
        } else if (name == BindOption) {
            if (value.empty()) {
                error = std::string(BindOption) + std::string(NeedsAddressError);
                return std::nullopt;
            }
            options.bind = value;
        } else if (name == DbOption) {
            options.db = value;
        } else if (name == CatalogueOption) {
            options.catalogue = value;
        } else if (name == ItemsOption) {
            options.items = value;
        } else if (name == ConfigOption) {
            options.config = value;
        }
    }
    if (options.help) return options;
    if (options.port < 0 || options.db.empty()) {
        error = PortAndDbNeededError;
        return std::nullopt;
    }
    return options;
}

}  // namespace server
