#include "server/ServerOptions.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "server/Texts.h"

namespace server {

ServerOptions ServerOptions::Parse(std::span<const std::string_view> args, std::filesystem::path defaultCatalogue,
                                   std::filesystem::path defaultItems) {
    ServerOptions options;
    options.catalogue = std::move(defaultCatalogue);
    options.items = std::move(defaultItems);
    const auto fail = [] { throw std::invalid_argument(std::string(Usage)); };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == HelpOption || args[i] == ShortHelpOption) {
            options.help = true;
            return options;
        }
        if (i + 1 >= args.size()) fail();
        const auto name = args[i];
        const auto value = args[++i];
        if (name == PortOption) {
            int port = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) fail();
            options.port = port;
        } else if (name == DbOption) {
            options.db = value;
        } else if (name == CatalogueOption) {
            options.catalogue = value;
        } else if (name == ItemsOption) {
            options.items = value;
        } else if (name == ConfigOption) {
            options.config = value;
        } else {
            fail();
        }
    }
    if (options.port < 0 || options.db.empty()) fail();
    return options;
}

}  // namespace server
