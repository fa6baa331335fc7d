/*
 * Starts the server, runs it until it is stopped and tells by the exit code how that went: 0 when
 * the requests were drained, 1 when the deadline passed first, 2 when an exception ended it.
 * Settings, store and service are built before the HTTP front binds its port, and each request
 * target then goes from the front to the service. Locals are destroyed in reverse order, so the
 * signal watcher goes before the front it stops, and the front before the service and store it
 * relies on.
 */
#include <signal.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/settings/CommandLine.h"
#include "engine/settings/InstallPaths.h"
#include "engine/settings/Settings.h"
#include "game/backend/CipherConfig.h"
#include "game/backend/Texts.h"
#include "server/BackendService.h"
#include "server/Catalogue.h"
#include "server/OperatorLog.h"
#include "server/ServerOptions.h"
#include "server/StopSignals.h"
#include "server/Texts.h"
#include "server/http/HttpServer.h"
#include "server/store/Migrations.h"
#include "server/store/Store.h"

namespace {

// hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2, and 64
// cores into 32. A positive number asked for is taken as it is.
int Workers(int asked) {
    if (asked > 0) return asked;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 32u));
}

}  // namespace

int main(int argc, char** argv) {
    server::OperatorLog log(std::cerr);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // An installed server reads the installed catalogues; one in a build tree, the source's.
    const auto catalogue = engine::InstalledData("server/catalogue.json");
    const auto items = engine::InstalledData("assets/catalogue.json");
    std::string error;
    const auto parsed = server::ServerOptions::Parse(args, catalogue.value_or(LANEWING_SERVER_CATALOGUE),
                                                     items.value_or(LANEWING_SERVER_ITEMS), error);
    if (!parsed) return engine::AnswerBadCommandLine("lanewing-server", error, server::Usage);
    if (parsed->help) return engine::AnswerHelp(server::Usage);
    const server::ServerOptions& options = *parsed;
    try {
        const auto settings = options.config ? engine::Settings::LoadFile(*options.config) : engine::Settings::Load();
        const auto cipher = game::backend::CipherConfig::FromSettings(settings);
        server::BackendService::UserFields fields{
            settings.Text(game::backend::AccountUserFieldASetting, game::backend::DefaultUserFieldA),
            settings.Text(game::backend::AccountUserFieldBSetting, game::backend::DefaultUserFieldB)};
        // Opened before the port is bound, so a failure here ends the start before any client can
        // connect. The service gets a reference only; the store has to outlive it.
        const auto store = server::store::OpenStore(options.db);
        server::BackendService service(cipher, server::Catalogue::Load(options.catalogue, options.items), *store,
                                       fields, {}, &log);
        // A setting that does not begin with a number makes std::stoi throw, which ends the start
        // with code 2.
        if (const auto code = settings.Text(server::AccountErrorSetting)) service.RefuseAccountLogins(std::stoi(*code));

        server::http::Limits limits;
        limits.workers = Workers(options.workers);
        // Both lambdas capture by reference, so service and log must be declared before front.
        server::http::HttpServer front([&service](std::string_view target) { return service.Handle(target); }, limits,
                                       [&log](server::http::Refusal r) { log.Count(RefusalName(r), "http"); });
        const int port = front.Bind(options.bind, options.port);
        std::atomic<int> stoppedBy{0};
        const server::StopSignals stop([&](int signal) {
            // Stored before Stop, so that once Run returns because of it, the stop line below can
            // name the signal. Zero stands for no signal.
            stoppedBy = signal;
            front.Stop();
        });
        // std::endl flushes, so a program reading this through a pipe gets the port at once. The
        // log goes to stderr and does not mix with it.
        std::cout << server::PortLinePrefix << port << std::endl;
        log.Info("start: listening on " + options.bind + ":" + std::to_string(port) + " with " +
                 std::to_string(limits.workers) + " workers; store " + store->Describe() + ", schema version " +
                 std::to_string(server::store::kSchemaVersion) + " (found " + std::to_string(store->FoundVersion()) +
                 ")");
        bool drained = false;
        {
            // The inner block destroys the report as soon as Run returns, before the totals are
            // read and the stop line is written.
            const server::RefusalReport report(log, std::chrono::minutes(1));
            drained = front.Run();
        }
        const std::string refused = log.Totals();
        // sigabbrev_np gives the name without its prefix, "TERM" for SIGTERM, so "SIG" is put
        // before it.
        log.Info(std::string("stop: ") +
                 (stoppedBy ? "SIG" + std::string(sigabbrev_np(stoppedBy)) : std::string("the listener failed")) +
                 "; answered " + std::to_string(front.served()) + " requests" +
                 (refused.empty() ? "" : "; in all " + refused));
        if (!drained) {
            // A request still in its handler (a store that does not answer) would hold the exit.
            log.Error("stop: the deadline passed with requests unanswered; ending now");
            // Unlike a return, _Exit runs no destructors, so nothing waits for the stuck handler
            // or destroys the service and store while it still uses them.
            std::_Exit(1);
        }
        return 0;
    } catch (const std::exception& e) {
        log.Error(std::string("cannot start: ") + e.what());
        return 2;
    }
}
