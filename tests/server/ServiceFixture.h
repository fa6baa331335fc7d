#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/Texts.h"
#include "server/BackendService.h"
#include "server/Catalogue.h"
#include "server/OperatorLog.h"
#include "tests/server/ProtocolClient.h"
#include "tests/server/TestStores.h"

namespace server::testing {

inline game::backend::CipherConfig ServiceConfig() {
    return game::backend::CipherConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"};
}

inline constexpr const char* kServerFile = LANEWING_SOURCE_DIR "/server/catalogue.json";
inline constexpr const char* kItemsFile = LANEWING_ASSETS_DIR "/catalogue.json";

// The shipped catalogues with a new account's loadout and every part bought or won at level 1:
// tests count levels and gold prices from there.
inline Catalogue LevelOneCatalogue() {
    Catalogue c = Catalogue::Load(kServerFile, kItemsFile);
    c.items.loadoutLevel = 1;
    for (auto& item : c.items.items) item.startLevel = 1;
    return c;
}

// The backend service in this process on a store of each kind, a client of the protocol that
// calls it directly, and the log it writes. The clock is the test's.
class ServiceTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        LANEWING_NEED_STORE(GetParam());
        database.emplace(GetParam());
        store = database->Open();
        service.emplace(
            ServiceConfig(), MakeCatalogue(), *store, BackendService::UserFields{"nickname", "avatar"},
            [this] { return now; }, &log);
    }
    virtual Catalogue MakeCatalogue() const { return LevelOneCatalogue(); }

    std::string Send(const std::string& target) {
        auto reply = service->Handle(target);
        statuses.push_back(reply.status);
        return reply.body;
    }
    // The object id the account service issues to this device.
    std::string IssuedId(std::string_view device) {
        return nlohmann::json::parse(Send("/account/login?device=" + std::string(device)))["objectId"];
    }
    void LoggedIn(std::string_view device = "phone-1") {
        client.SignUp(device);
        ASSERT_TRUE(client.Login());
        ASSERT_EQ(client.SessionKey()->size(), 8u);
        id = IssuedId(device);
    }
    std::vector<std::string> Profile() {
        const auto reply = client.Exchange(game::backend::MakeProfileRequest(client.config(), client.Inputs()));
        if (!reply) return {};
        auto fields = game::backend::SplitFields(*reply, '&');
        if (fields.size() > 4) client.StoreKey(fields[4]);
        return fields;
    }
    // A settlement of these points (the amount sent is the points' own), keeping the next key.
    std::vector<std::string> Settle(std::int64_t points) {
        const auto reply = client.Exchange(
            client.Session(game::backend::RequestKind::SettlementReportRequest,
                           {std::string(game::backend::SettlementValueA), std::string(game::backend::SettlementValueB),
                            std::to_string(points / 10), std::to_string(points)}));
        auto fields = game::backend::SplitFields(reply.value_or(""), '&');
        if (fields.size() > 4) client.StoreKey(fields[4]);
        return fields;
    }
    store::Account Stored() {
        return store->Transact([&](store::Transaction& tx) { return tx.FindAccount(id); }).value();
    }
    std::optional<store::OwnedPart> StoredPart(std::string_view category, std::string_view name) {
        return store->Transact([&](store::Transaction& tx) { return tx.FindPart(id, category, name); });
    }

    std::optional<TestDatabase> database;
    std::unique_ptr<store::Store> store;
    std::int64_t now = 1'000'000;
    std::ostringstream logText;
    OperatorLog log{logText};
    std::optional<BackendService> service;
    ProtocolClient client{ServiceConfig(), "", [this](const std::string& target) { return Send(target); }};
    std::vector<int> statuses;
    std::string id;  // the logged-in account's object id
};

}  // namespace server::testing
