/*
 * Checks how request addresses are put together and taken apart again, without any network. A
 * builder seals the stored account values with the session key, the request joins them with the
 * fixed pieces of its kind, and SplitAddress reverses that for the receiving side. Most tests
 * therefore write an address and read it back, and tables pin down what differs between kinds: the
 * number of values, the forced-exit check and the place of the next session key in a reply.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/BackendError.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestKind.h"
#include "game/backend/RequestValues.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/backend/ValueForms.h"
#include "tests/game/backend/TestConfig.h"

namespace game::backend {
namespace {

using testing::GoldenConfig;

// Has no slash at the end, because the first piece of each kind's path brings its own.
constexpr const char* Base = "http://127.0.0.1:8080";

// The values are in the form the store holds them: id, name and session key each encrypted with
// the default key. FromStored decrypts the key again, so the session carries the plain text
// S3ss!on7.
RequestInputs Inputs() {
    const auto config = GoldenConfig();
    const StringCipher cipher(config);
    return RequestInputs{Base, cipher.EncryptDefault("object-1"), cipher.EncryptDefault("Pilot"),
                         SessionSnapshot::FromStored(config, cipher.EncryptDefault("S3ss!on7"))};
}

// Gives n distinct values, such as v0+/= and v1+/=. The index reveals swapped values, and the
// ending holds the base64 characters that URL escaping would change.
std::vector<std::string> SampleValues(std::size_t n) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < n; ++i) values.push_back("v" + std::to_string(i) + "+/=");
    return values;
}

// Runs over the whole table of kinds, so a newly added kind is covered without a change here.
TEST(BackendRequest, EveryKindSplitsBackIntoItsValues) {
    for (const auto& info : AllRequestKinds()) {
        const auto values = SampleValues(info.values);
        const BackendRequest request(info.kind, Base, values);
        // Kept in a named string because the view passed to SplitAddress points into it.
        const std::string address = request.Address();
        ASSERT_TRUE(address.starts_with(Base));
        const auto split = SplitAddress(info.kind, std::string_view(address).substr(std::string_view(Base).size()));
        ASSERT_TRUE(split) << address;
        EXPECT_EQ(*split, values) << address;
    }
}

TEST(BackendRequest, LogAddressHoldsBaseAndPiecesButNoValue) {
    const auto config = GoldenConfig();
    const auto in = Inputs();
    const auto request = MakeProfileRequest(config, in);
    // With the values left out, the pieces follow each other directly after the base.
    EXPECT_EQ(request.LogAddress(), std::string(Base) + std::string(ProfilePath) + std::string(ProfileNamePiece) +
                                        std::string(ProfileSessionPiece));
    for (const auto& secret : {SealValue(config, in.session, in.storedId), SealValue(config, in.session, in.storedName),
                               SessionValue(config, in.session)}) {
        // The full address must contain the value; otherwise its absence from the log address
        // would prove nothing.
        EXPECT_NE(request.Address().find(secret), std::string::npos);
        EXPECT_EQ(request.LogAddress().find(secret), std::string::npos);
    }
}

// The characters +, / and = must reach the address unchanged. The identity kind also ends with a
// fixed piece, so two values stand between three pieces.
TEST(BackendRequest, Base64CharactersAppearUnescaped) {
    const std::vector<std::string> values{"a+b/c==", "d/e+f="};
    const BackendRequest request(RequestKind::IdentityRequest, Base, values);
    EXPECT_EQ(request.Address(), std::string(Base) + "/identity?id=a+b/c==&name=d/e+f=&device=");
}

// A profile request takes three values, id, name and session, so two are refused by the
// constructor itself and no half-filled address can exist.
TEST(BackendRequest, WrongValueCountIsRefused) {
    const auto values = SampleValues(2);
    EXPECT_THROW(BackendRequest(RequestKind::ProfileRequest, Base, values), BackendError);
}

// A request keeps the plain session key it was sealed with, so its reply can be opened even if the
// store has a newer key by then.
TEST(RequestBuilders, SessionKindsCarryTheKeyTheyWereSealedWith) {
    const auto config = GoldenConfig();
    const auto in = Inputs();
    const std::vector<std::string> own{"x", "y", "z", "w"};
    for (const auto& request :
         {MakeProfileRequest(config, in), MakeLoadoutDownloadRequest(config, in),
          MakeOperationRequest(RequestKind::VersionCheckRequest, config, in, "version", in.storedId, in.storedName),
          MakeSessionRequest(RequestKind::EquipmentRequest, config, in, own)}) {
        EXPECT_EQ(request.SessionKey(), std::string("S3ss!on7"));
    }
    // The identity request is made before a session exists, so it sends the stored id and name as
    // they are, with no further sealing.
    EXPECT_EQ(MakeIdentityRequest(in).Address(),
              std::string(Base) + "/identity?id=" + in.storedId + "&name=" + in.storedName + "&device=");
}

// A kind's next key is found by position: a4 is the fifth field split at &, a0 the first, and h3
// the fourth split at #. Kinds marked nullopt carry none, whatever the reply holds.
TEST(RequestBuilders, ForcedExitAndNextKeyFollowTheTable) {
    const struct {
        RequestKind kind;
        bool forcedExit;
        std::optional<std::string> next;
    } cases[] = {
        {RequestKind::IdentityRequest, false, std::nullopt},
        {RequestKind::VersionCheckRequest, true, std::nullopt},
        {RequestKind::AnnouncementRequest, false, std::nullopt},
        {RequestKind::UnlockGateRequest, true, std::nullopt},
        {RequestKind::ProfileRequest, true, "a4"},
        {RequestKind::LoadoutDownloadRequest, false, "a4"},
        {RequestKind::SettlementReportRequest, false, "a4"},
        {RequestKind::AchievementRequest, false, "a0"},
        {RequestKind::ShopRequest, false, "a0"},
        {RequestKind::GiftCodeRequest, false, std::nullopt},
        {RequestKind::EquipmentRequest, true, "h3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(c.kind).forcedExitCheck, c.forcedExit);
        if (c.kind == RequestKind::EquipmentRequest) {
            EXPECT_EQ(NextSessionKeyField(c.kind, "h0#h1#h2#h3#h4"), c.next);
            // Three fields do not reach the fourth, so the result is nullopt and not a
            // neighbouring field.
            EXPECT_EQ(NextSessionKeyField(c.kind, "h0#h1#h2"), std::nullopt);
        } else if (c.next == std::string("a4")) {
            EXPECT_EQ(NextSessionKeyField(c.kind, "a0&a1&a2&a3&a4&a5"), c.next);
            EXPECT_EQ(NextSessionKeyField(c.kind, "a0&a1&a2&a3"), std::nullopt);
        } else {
            EXPECT_EQ(NextSessionKeyField(c.kind, "a0&a1"), c.next);
        }
    }
    // Empty text still splits into one empty field. The result is then an empty key and not
    // nullopt, so whoever stores it must still check the size.
    EXPECT_EQ(NextSessionKeyField(RequestKind::ShopRequest, ""), std::string());
}

// A sender sets its own values by name; each must land where the backend reads that name.
TEST(RequestBuilders, EachOwnValueLandsAtItsNamedPosition) {
    const auto config = GoldenConfig();
    const auto in = Inputs();
    const struct {
        RequestKind kind;
        std::vector<std::size_t> own;
    } cases[] = {
        {RequestKind::SettlementReportRequest,
         {settlement_value::First, settlement_value::Second, settlement_value::Amount, settlement_value::Points}},
        {RequestKind::ShopRequest,
         {offer_value::Index, offer_value::Operation, offer_value::Category, offer_value::IndexAgain}},
        {RequestKind::AchievementRequest,
         {offer_value::Index, offer_value::Operation, offer_value::Category, offer_value::IndexAgain}},
        {RequestKind::GiftCodeRequest, {gift_value::Code, gift_value::CodeAgain}},
        {RequestKind::EquipmentRequest,
         {equipment_value::Category, equipment_value::Name, equipment_value::Action, equipment_value::Tier}},
    };
    for (const auto& c : cases) {
        OwnValues own(c.kind);
        // Each value is marked with its own position, so one that lands elsewhere is recognised
        // when the address is split again.
        for (const std::size_t at : c.own) own[at] = "own" + std::to_string(at);
        // Own values are addressed by their position in the whole address, but the shared ones
        // before FirstOwn are filled by the builder and can't be set here.
        EXPECT_THROW(own[session_value::Session], std::out_of_range);
        const auto address = MakeSessionRequest(c.kind, config, in, own).Address();
        const auto values = SplitAddress(c.kind, std::string_view(address).substr(std::string_view(Base).size()));
        ASSERT_TRUE(values) << address;
        // The count must match exactly, so the table has to list every own position of the kind.
        ASSERT_EQ(values->size(), session_value::FirstOwn + c.own.size()) << address;
        for (const std::size_t at : c.own) EXPECT_EQ((*values)[at], "own" + std::to_string(at)) << address;
        EXPECT_EQ((*values)[session_value::Id], SealValue(config, in.session, in.storedId));
        EXPECT_EQ((*values)[session_value::Name], SealValue(config, in.session, in.storedName));
        EXPECT_EQ((*values)[session_value::Session], SessionValue(config, in.session));
    }
}

// The pieces must match in full and in order. The cases are an empty tail, another kind's path, a
// missing piece, swapped pieces, a missing final piece, and the right number of values under wrong
// names.
TEST(SplitAddress, RejectsTailsThatDoNotFollowThePieces) {
    const struct {
        RequestKind kind;
        const char* tail;
    } cases[] = {
        {RequestKind::ProfileRequest, ""},
        {RequestKind::ProfileRequest, "/shop?id=a&name=b&session=c"},
        {RequestKind::ProfileRequest, "/profile?id=a&session=c"},
        {RequestKind::ProfileRequest, "/profile?id=a&session=c&name=b"},
        {RequestKind::IdentityRequest, "/identity?id=a&name=b"},
        {RequestKind::ShopRequest, "/shop?id=a&name=b&session=c&a=d&b=e&c=f&again=g"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitAddress(c.kind, c.tail), std::nullopt) << c.tail;
    // Empty values are legal as long as every piece is there; they come back as empty strings and
    // not as a failure.
    EXPECT_EQ(SplitAddress(RequestKind::IdentityRequest, "/identity?id=&name=&device="),
              (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace game::backend
