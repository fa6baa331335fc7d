// Requests per second and latency of lanewing-server for 1, 2, 4 and 8 processes on one
// PostgreSQL database, and for one process on SQLite, in one run.
//
// Each server process is pinned to a core of its own, as if each had a machine; the players and
// PostgreSQL get the other cores. 400 accounts play at once, each on a kept-alive connection to
// its server, the way a load balancer hands them on: settlements (each sent a second time to
// another server, as a client whose reply was lost would), profile refreshes, upgrades and one
// purchase. Two phases per setup: "flat out", every player sending its next request the moment
// the last is answered (the capacity), and "paced", every player a request every 100 ms or so (a
// busy player taps far less). At the end the stored balances of every account are compared with
// what the replies said.
//
//   server_bench [--seconds N] [--accounts N] [--workers N] [--durable]
// --workers: each server's (default 8). --durable: PostgreSQL waits for the disk at each commit
// (fsync on); else it is scratch data. How busy the servers and PostgreSQL were flat out, and
// their processor time a request, are printed too: the machine's other load moves those far less
// than the rates.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/ReplyDecoding.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/SettlementAmount.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "server/Catalogue.h"
#include "server/store/PostgresConnection.h"
#include "server/store/Store.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/RawClient.h"

namespace {

namespace backend = game::backend;
using backend::RequestKind;
using backend::SplitFields;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const backend::CipherConfig kConfig{"B3nch!k9", "iv-b3nch", "Rep1y!k9"};

std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(std::size_t(c), &set)) cpus.push_back(c);
    return cpus;
}

// The cores this run was given, read once before any pinning.
const std::vector<int>& AllowedCpusOfMachine() {
    static const std::vector<int> cpus = AllowedCpus();
    return cpus;
}

void PinTo(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus) CPU_SET(std::size_t(c), &set);
    sched_setaffinity(0, sizeof set, &set);
}

// One lanewing-server child on a core of its own.
class Server {
public:
    Server(const std::string& db, int cpu, int workerCount, const fs::path& dir, int n) {
        const fs::path settings = dir / "bench.json";
        std::ofstream(settings) << R"({"cipherKey": ")" << kConfig.DefaultKey << R"(", "cipherIv": ")"
                                << kConfig.DefaultIV << R"(", "replyKey": ")" << kConfig.FixedReplyKey << R"("})";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            PinTo({cpu});
            dup2(out[1], STDOUT_FILENO);
            const int log =
                open((dir / ("server-" + std::to_string(n) + ".log")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDERR_FILENO);
            close(out[0]);
            const std::string workers = std::to_string(workerCount);
            execl(LANEWING_SERVER_EXE, LANEWING_SERVER_EXE, "--port", "0", "--db", db.c_str(), "--config",
                  settings.c_str(), "--workers", workers.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        if (!line.starts_with("port ")) throw std::runtime_error("a server did not start; see " + dir.string());
        port_ = std::stoi(line.substr(5));
    }
    ~Server() { Stop(); }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

struct Expected {
    std::int64_t gold = 0, jinghe = 0, points = 0;
};

// One account playing: a connection to each server, its own key, what its replies said.
class Player {
public:
    Player(const std::vector<int>& ports, int home, int index)
        : home_(home), random_(static_cast<unsigned>(index) * 7919u + 1) {
        for (int p : ports) connections_.push_back(std::make_unique<server::testing::RawClient>(p));
        client_.emplace(kConfig, "", [this](const std::string& target) { return Send(home_, target); });
        device_ = "bench-" + std::to_string(index);
    }

    bool SignIn(const server::Catalogue& catalogue) {
        client_->SignUp(device_);
        id = backend::StringCipher(kConfig).DecryptDefault(client_->storedId).value_or("");
        expected.gold = catalogue.account.gold;
        expected.jinghe = catalogue.account.jinghe;
        return client_->Login().value_or("").size() == 8;
    }

    // The next request of this player's play; its latency goes to `latencies`.
    void Step(std::vector<std::uint32_t>& latencies, const server::Catalogue& catalogue, std::int64_t upgradeCost) {
        const int kind = step_++ % 8;
        const auto timed = [&](int server, const std::string& target) {
            const auto start = Clock::now();
            auto body = Send(server, target);
            latencies.push_back(static_cast<std::uint32_t>(
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
            return body;
        };
        if (kind == 1 && lastSettlement_) {
            // The settlement again, to another server: the first reply, nothing booked.
            const int other = (home_ + 1) % static_cast<int>(connections_.size());
            if (timed(other, lastSettlement_->address) != lastSettlement_->body) ++mismatches;
            lastSettlement_.reset();
            return;
        }
        if (kind == 3) {
            const auto request = backend::MakeProfileRequest(kConfig, client_->Inputs());
            Keep(backend::DecodeReply(kConfig, request, timed(home_, request.Address())), '&', 4);
            return;
        }
        if (kind == 5) {
            // Paid in crystal cores while they last: a few upgrades, all at one price.
            const auto request = client_->Session(RequestKind::EquipmentRequest, {"plane", "lttj5", "upgrade", "1"});
            const auto fields = Keep(backend::DecodeReply(kConfig, request, timed(home_, request.Address())), '#', 3);
            if (fields.size() > 4 && fields[4] == "1") expected.jinghe -= upgradeCost;
            return;
        }
        if (kind == 7 && !bought_) {
            bought_ = true;
            const auto request = client_->Session(RequestKind::ShopRequest, {"2", std::string(backend::ClaimOp), "2"},
                                                  std::string(backend::PlaneCategory));
            const auto fields = Keep(backend::DecodeReply(kConfig, request, timed(home_, request.Address())), '&', 0);
            if (fields.size() > 1 && fields[1] == backend::GrantedCode) expected.gold -= catalogue.offers.at(1).price;
            return;
        }
        const auto points = static_cast<std::int64_t>(random_() % 30000);
        const auto request = client_->Session(RequestKind::SettlementReportRequest,
                                              {std::string(backend::SettlementValueA),
                                               std::string(backend::SettlementValueB), "0", std::to_string(points)});
        const auto body = timed(home_, request.Address());
        if (Keep(backend::DecodeReply(kConfig, request, body), '&', 4).size() < 5) return;
        expected.gold = std::min<std::int64_t>(expected.gold + backend::SettlementAmount(points), 2147483647);
        expected.points = std::min<std::int64_t>(expected.points + points, 2147483647);
        lastSettlement_ = Sent{request.Address(), body};
    }

    std::string id;
    Expected expected;
    int failures = 0, mismatches = 0;

private:
    struct Sent {
        std::string address, body;
    };

    std::string Send(int server, const std::string& target) {
        auto& c = *connections_[static_cast<std::size_t>(server)];
        if (!c.Send("GET " + target + " HTTP/1.1\r\nHost: bench\r\n\r\n")) return {};
        const auto reply = c.Reply(10s);
        if (!reply || server::testing::Status(*reply) != 200) {
            ++failures;
            return {};
        }
        return server::testing::Body(*reply);
    }
    std::vector<std::string> Keep(const std::optional<std::string>& reply, char separator, std::size_t keyField) {
        auto fields = SplitFields(reply.value_or(""), separator);
        if (fields.size() > keyField && fields[keyField].size() == 8) client_->StoreKey(fields[keyField]);
        else ++failures;
        return fields;
    }

    std::vector<std::unique_ptr<server::testing::RawClient>> connections_;
    std::optional<server::testing::ProtocolClient> client_;
    int home_;
    std::minstd_rand random_;
    std::string device_;
    int step_ = 0;
    bool bought_ = false;
    std::optional<Sent> lastSettlement_;
};

// A process's processor time from /proc, in seconds: its own, and with `reaped` that of the
// children it has waited for; its parent's id beside it.
struct ProcessTime {
    double own = 0, reaped = 0;
    long parent = 0;
};
std::optional<ProcessTime> ReadProcessTime(const fs::path& proc) {
    std::string text;
    std::getline(std::ifstream(proc / "stat"), text);
    // pid (name) state ppid ... utime stime cutime cstime: the name may hold spaces.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    long ppid = 0, skip = 0, utime = 0, stime = 0, cutime = 0, cstime = 0;
    fields >> state >> ppid;
    for (int i = 0; i < 9; ++i) fields >> skip;
    fields >> utime >> stime >> cutime >> cstime;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    return ProcessTime{static_cast<double>(utime + stime) / tick, static_cast<double>(cutime + cstime) / tick, ppid};
}

double ServerSeconds(pid_t pid) {
    const auto time = ReadProcessTime("/proc/" + std::to_string(pid));
    return time ? time->own : 0;
}

// PostgreSQL's processor time so far: the postmaster's own, that of the children it has reaped
// and that of those still running (a backend per connection).
double PostgresSeconds(pid_t postmaster) {
    double seconds = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const auto time = ReadProcessTime(entry.path());
        if (!time) continue;
        if (std::atol(entry.path().filename().c_str()) == postmaster) seconds += time->own + time->reaped;
        else if (time->parent == postmaster) seconds += time->own;
    }
    return seconds;
}

// Processor seconds used so far by a setup's servers and by its database.
struct Usage {
    double servers = 0, database = 0;
};

struct Phase {
    double rps = 0;
    double p50 = 0, p99 = 0;              // ms
    double serversBusy = 0;               // the share of their cores the servers used
    double databaseCores = 0;             // the cores PostgreSQL kept busy
    double serverUs = 0, databaseUs = 0;  // processor time a request
};

// Every player steps for `seconds`, pausing `pace` (on average) between its requests; `usage`
// says what the setup's processes have used so far, of `processes` cores for the servers.
Phase Play(std::vector<std::unique_ptr<Player>>& players, std::chrono::milliseconds seconds,
           std::chrono::milliseconds pace, const server::Catalogue& catalogue, std::int64_t upgradeCost,
           const std::function<Usage()>& usage, int processes) {
    std::vector<std::vector<std::uint32_t>> latencies(players.size());
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    Clock::time_point end;
    for (std::size_t i = 0; i < players.size(); ++i) {
        threads.emplace_back([&, i] {
            std::minstd_rand random(static_cast<unsigned>(i) + 17);
            while (!go) std::this_thread::yield();
            while (Clock::now() < end) {
                players[i]->Step(latencies[i], catalogue, upgradeCost);
                if (pace.count() > 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(
                        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * pace.count() * 1000))));
            }
        });
    }
    const Usage before = usage();
    const auto start = Clock::now();
    end = start + seconds;
    go = true;
    for (auto& t : threads) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const Usage after = usage();
    std::vector<std::uint32_t> all;
    for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    Phase phase;
    if (all.empty()) return phase;
    const auto requests = static_cast<double>(all.size());
    phase.rps = requests / elapsed;
    phase.serversBusy = (after.servers - before.servers) / elapsed / processes;
    phase.databaseCores = (after.database - before.database) / elapsed;
    phase.serverUs = (after.servers - before.servers) * 1e6 / requests;
    phase.databaseUs = (after.database - before.database) * 1e6 / requests;
    const auto at = [&](double q) {
        auto nth = all.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(all.size() - 1));
        std::nth_element(all.begin(), nth, all.end());
        return *nth / 1000.0;
    };
    phase.p50 = at(0.50);
    phase.p99 = at(0.99);
    return phase;
}

struct Row {
    std::string setup;
    Phase flat, paced;
    int off = 0, failures = 0, mismatches = 0;
};

// What every setup of one run shares.
struct Run {
    std::vector<int> serverCpus;              // the first for the first server, and so on
    fs::path dir;                             // the servers' settings and logs
    int accounts = 400, workers = 8;          // enough to keep a server's core busy: they wait on the database
    std::chrono::milliseconds seconds{3000};  // a phase
    const server::Catalogue* catalogue = nullptr;
    pid_t postmaster = 0;  // PostgreSQL's, whose processor time is measured too
};

// postgres: the database is PostgreSQL's (its processor time is measured too).
Row Measure(const Run& run, const std::string& name, const std::string& db, int processes, bool postgres) {
    const auto& serverCpus = run.serverCpus;
    const auto& catalogue = *run.catalogue;
    const auto seconds = run.seconds;
    const pid_t postmaster = postgres ? run.postmaster : 0;
    const auto upgradeCost = catalogue.items.Upgrade(1, catalogue.items.loadoutLevel)->cost;
    // The players take every core this setup's servers leave.
    std::vector<int> playerCpus;
    for (const int c : AllowedCpusOfMachine())
        if (std::find(serverCpus.begin(), serverCpus.begin() + processes, c) == serverCpus.begin() + processes)
            playerCpus.push_back(c);
    PinTo(playerCpus);
    std::vector<std::unique_ptr<Server>> servers;
    for (int i = 0; i < processes; ++i)
        servers.push_back(
            std::make_unique<Server>(db, serverCpus[static_cast<std::size_t>(i)], run.workers, run.dir, i));
    std::vector<int> ports;
    for (const auto& s : servers) ports.push_back(s->port());
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < run.accounts; ++i) players.push_back(std::make_unique<Player>(ports, i % processes, i));
    {
        // Signing in is not measured; a few at a time.
        std::vector<std::thread> threads;
        std::atomic<std::size_t> next{0};
        for (int t = 0; t < 16; ++t)
            threads.emplace_back([&] {
                for (std::size_t i; (i = next++) < players.size();)
                    if (!players[i]->SignIn(catalogue)) ++players[i]->failures;
            });
        for (auto& t : threads) t.join();
    }
    const auto usage = [&] {
        Usage u;
        for (const auto& s : servers) u.servers += ServerSeconds(s->pid());
        if (postmaster) u.database = PostgresSeconds(postmaster);
        return u;
    };
    Row row{name, {}, {}, 0, 0, 0};
    row.flat = Play(players, seconds, 0ms, catalogue, upgradeCost, usage, processes);
    row.paced = Play(players, seconds, 100ms, catalogue, upgradeCost, usage, processes);
    for (auto& s : servers) s->Stop();
    const auto store = server::store::OpenStore(db);
    for (const auto& p : players) {
        row.failures += p->failures;
        row.mismatches += p->mismatches;
        const auto stored = store->Transact([&](server::store::Transaction& tx) { return tx.FindAccount(p->id); });
        if (!stored || stored->gold != p->expected.gold || stored->jinghe != p->expected.jinghe ||
            stored->points != p->expected.points)
            ++row.off;
    }
    return row;
}

// The machine is shared: the load it had is part of every figure.
std::string LoadAverage() {
    std::string one, five, fifteen;
    std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int Whole(const char* text) {
    try {
        return std::max(1, std::stoi(text));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Fixed(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    int seconds = 3;
    bool durable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = Whole(argv[++i]);
        else if (a == "--accounts" && i + 1 < argc) run.accounts = Whole(argv[++i]);
        else if (a == "--workers" && i + 1 < argc) run.workers = Whole(argv[++i]);
        else if (a == "--durable") durable = true;
        else seconds = 0;
        if (seconds == 0 || run.accounts == 0 || run.workers == 0) {
            std::cerr << "usage: server_bench [--seconds N] [--accounts N] [--workers N] [--durable]\n";
            return 2;
        }
    }
    run.seconds = std::chrono::seconds(seconds);
    run.dir = fs::temp_directory_path() / ("lanewing-server-bench-" + std::to_string(getpid()));
    fs::create_directories(run.dir);
    const auto cpus = AllowedCpusOfMachine();
    if (cpus.size() < 10) std::cerr << "server_bench: only " << cpus.size() << " cores; 8 servers will share\n";
    // Servers on the first cores, one each; PostgreSQL on the rest, and the players on every core
    // the setup's servers leave.
    std::vector<int> rest;
    for (std::size_t i = 0; i < cpus.size(); ++i)
        (i < 8 && i + 2 < cpus.size() ? run.serverCpus : rest).push_back(cpus[i]);
    // Short of cores, servers take the same ones again.
    const std::size_t own = run.serverCpus.size();
    for (std::size_t i = 0; run.serverCpus.size() < 8; ++i)
        run.serverCpus.push_back(own > 0 ? run.serverCpus[i % own] : cpus[0]);
    PinTo(rest);

    const std::string state = (run.dir / "postgres").string();
    const std::string start = std::string(durable ? "POSTGRES_SETTINGS='-c fsync=on -c synchronous_commit=on' " : "") +
                              LANEWING_POSTGRES_SCRIPT " start " + state + " >/dev/null";
    if (std::system(start.c_str()) != 0 || !fs::exists(state + "/url")) {
        std::cerr << "server_bench: PostgreSQL did not start (tests/server/postgres.sh)\n";
        return 1;
    }
    std::string base, cluster;
    std::getline(std::ifstream(state + "/url"), base);
    std::getline(std::ifstream(state + "/cluster"), cluster);
    std::ifstream(cluster + "/data/postmaster.pid") >> run.postmaster;
    const auto catalogue = server::Catalogue::Load(LANEWING_SOURCE_DIR "/server/catalogue.json",
                                                   LANEWING_SOURCE_DIR "/assets/catalogue.json");
    run.catalogue = &catalogue;

    std::cout << "lanewing-server, " << run.accounts << " accounts at once, " << seconds << " s a phase, "
              << run.workers << " workers a server, each server on a core of its own ("
              << (durable ? "PostgreSQL fsync on" : "PostgreSQL scratch: fsync off") << "), " << cpus.size()
              << " cores, load average " << LoadAverage() << "\n\n";
    std::cout << "| setup | flat out: requests/s | p50 ms | p99 ms | servers busy | PostgreSQL cores | "
                 "server µs/request | PostgreSQL µs/request | paced: requests/s | p50 ms | p99 ms | balances off | "
                 "failed | replays off |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    std::vector<Row> rows;
    const auto print = [](const Row& r) {
        const bool postgres = r.flat.databaseCores > 0;
        std::cout << "| " << r.setup << " | " << Fixed(r.flat.rps, 0) << " | " << Fixed(r.flat.p50, 1) << " | "
                  << Fixed(r.flat.p99, 1) << " | " << Fixed(100 * r.flat.serversBusy, 0) << "% | "
                  << (postgres ? Fixed(r.flat.databaseCores, 1) : std::string("-")) << " | "
                  << Fixed(r.flat.serverUs, 0) << " | " << (postgres ? Fixed(r.flat.databaseUs, 0) : std::string("-"))
                  << " | " << Fixed(r.paced.rps, 0) << " | " << Fixed(r.paced.p50, 1) << " | " << Fixed(r.paced.p99, 1)
                  << " | " << r.off << " | " << r.failures << " | " << r.mismatches << " |" << std::endl;
    };
    int status = 0;
    try {
        for (const int n : {1, 2, 4, 8}) {
            const std::string schema = "bench" + std::to_string(n);
            server::store::PostgresConnection(base).Execute("CREATE SCHEMA " + schema);
            const std::string db = base + "&options=-csearch_path%3D" + schema;
            rows.push_back(
                Measure(run, "PostgreSQL, " + std::to_string(n) + " server" + (n > 1 ? "s" : ""), db, n, true));
            print(rows.back());
        }
        rows.push_back(Measure(run, "SQLite, 1 server", (run.dir / "bench.sqlite").string(), 1, false));
        print(rows.back());
        const double scale = rows[2].flat.rps / std::max(1.0, rows[0].flat.rps);
        int off = 0;
        for (const auto& r : rows) off += r.off + r.mismatches;
        std::cout << "\n4 servers / 1 server, flat out: " << Fixed(scale, 2)
                  << "x (goal 3x); balances or replays off: " << off << " (goal 0); load average at the end "
                  << LoadAverage() << "\n";
        if (off > 0) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "server_bench: " << e.what() << '\n';
        status = 1;
    }
    std::system((LANEWING_POSTGRES_SCRIPT " stop " + state).c_str());
    // The servers' logs stay for a run that went wrong.
    if (status == 0) fs::remove_all(run.dir);
    else std::cerr << "server_bench: the servers' logs are in " << run.dir.string() << '\n';
    return status;
}
