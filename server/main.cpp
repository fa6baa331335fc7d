#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/Texts.h"
#include "server/BackendService.h"
#include "server/BackendStore.h"
#include "server/Catalogue.h"
#include "server/LoopbackServer.h"
#include "server/ServerOptions.h"
#include "server/StopSignals.h"
#include "server/Texts.h"

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const auto options = server::ServerOptions::Parse(args, LANEWING_SERVER_CATALOGUE, LANEWING_SERVER_ITEMS);
        if (options.help) {
            std::cout << server::Usage;
            return 0;
        }
        const auto settings =
            options.config ? engine::Settings::LoadFile(*options.config) : engine::Settings::Load();
        const auto cipher = game::backend::CipherConfig::FromSettings(settings);
        server::BackendService::UserFields fields{
            settings.Text(game::backend::AccountUserFieldASetting, server::DefaultUserFieldA),
            settings.Text(game::backend::AccountUserFieldBSetting, server::DefaultUserFieldB)};
        server::BackendStore store(options.db);
        server::BackendService service(cipher, server::Catalogue::Load(options.catalogue, options.items), store, fields);
        if (const auto code = settings.Text(server::AccountErrorSetting)) service.RefuseAccountLogins(std::stoi(*code));
        server::LoopbackServer http(service);
        const int port = http.Bind(options.port);
        // Requests in flight finish, then the store closes with the rest of this scope.
        const server::StopSignals stop([&http] { http.Stop(); });
        std::cout << server::PortLinePrefix << port << std::endl;
        return http.Run() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "lanewing-server: " << e.what() << '\n';
        return 2;
    }
}
