/*
 * Checks how request values are sealed and reply bodies are opened, mostly against fixed
 * ciphertexts, so that a change in layer order, key or encoding shows up. Sealing starts from a
 * SessionSnapshot, which FromStored decrypts out of the stored text, and it throws BackendError
 * when the session key is missing or has a wrong length. Opening takes the body and its keys
 * directly and answers nullopt for what it cannot read. The golden texts belong to the keys in
 * GoldenConfig and GoldenSessionKey and have to be computed anew if those change.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <string>

#include "game/backend/BackendError.h"
#include "game/backend/ReplyChains.h"
#include "game/backend/StringCipher.h"
#include "game/backend/ValueForms.h"
#include "tests/game/backend/TestConfig.h"

namespace game::backend {
namespace {

using testing::GoldenConfig;
using testing::GoldenSessionKey;

// Computed with `openssl enc -des-cbc` from the keys of GoldenConfig and GoldenSessionKey.
constexpr const char* StoredSession = "DrCW5W3WZQZLKwzZeHFWIw==";
// The text SessionReplyBody has to open to, byte for byte.
constexpr const char* ProfilePlain = "p1#35&h1#10&f1#5&l1#7&NEWKEY02&1000&50&3&2&1&500&50&Hi";
constexpr const char* SessionReplyBody =
    "g4zOie2GYIuN5bjjFmJUqTkjLMpk4zotfb2Ji7N+P/h1A9f0PjB1Hqeb7RfUDAxcbSuBXlwD1DE8b/"
    "4qSjvvAeocRMV6EzQP3NzacSfdfBJhEtAAN65"
    "F4UakKmxyznAI0Kq+tuUja3XyNYC3i6tpWmXl/"
    "sF6YKtbApoZ5DSIR6o7aV93rwRcQGtMIYkcAC6vGmBh2FoggFgjavEGcLhF28Mx4LsNeZOmeImT6K"
    "A4mjtwV+rX4JZmOOH1SVd3BhIq+ehSzNO5loDAVzX4acE0ee56odJSHBXydfA401viG0U=";
// Opens to "12" with the config alone; this chain takes no session key.
constexpr const char* FixedReplyBody =
    "WMjTPWYsKgsY4nmcJx38l8oTXI3MNmO03E3xTuw9beNfpkeyONF3UG2xd7KAMJ6KBLXPvN78lBu7uMx6FghDVeQUXaT9gZqp";

// The snapshot most tests seal with: StoredSession decrypts to GoldenSessionKey, which the first
// test asserts before it relies on it.
SessionSnapshot Golden() { return SessionSnapshot::FromStored(GoldenConfig(), StoredSession); }

TEST(ValueForms, MatchGoldenVectors) {
    const auto config = GoldenConfig();
    const auto session = Golden();
    ASSERT_EQ(session.SessionKey, std::string(GoldenSessionKey));
    EXPECT_EQ(SealValue(config, session, "acct"), "sJb47IY2jAPPPQSc8lMQWLuK1SyEqm8DVBQ4QXrZkofDC/ksOVX2Ou+jHGL4Epze");
    EXPECT_EQ(SealPlainValue(config, session, "version"),
              "K3cDVU/7C0GzR6YI/uNKRGMl9Iou7dIV3Fe3x2CEsdtAcFxLk53UAVA6qROHh5kxNNUUiLE+92aLJ3apUy9qbJ1dRblv0+c2");
    EXPECT_EQ(SessionValue(config, session),
              "GZgCKsVONCZZ3adbncwSjkzS6TlXnWmjpx6cwxKN3rb6rO+CTqUsTVtIisrGqOhSRLSgtOosYUdx4eILNS+02g/O7Wnvnyke");
    // Unlike the three forms above, this one takes no session, so its result depends on the config
    // and the text alone.
    EXPECT_EQ(TripleForm(config, "acct"), "niWv+l7wRakO44QwNwBi89m+R48JdaRKzXhAXINgnKQ=");
}

TEST(ValueForms, SealValueMatchesTheSharedChainVector) {
    std::ifstream in(std::string(LANEWING_TESTDATA) + "/des-cbc-vectors.json");
    ASSERT_TRUE(in.good());
    const auto vectors = nlohmann::json::parse(in)["vectors"];
    int seen = 0;
    for (const auto& v : vectors) {
        // Entries without a second key do not describe this two-key chain.
        if (!v.contains("key2")) continue;
        const CipherConfig config{v["key"].get<std::string>(), v["iv"].get<std::string>(), "unused!!"};
        const StringCipher cipher(config);
        // FromStored expects the encrypted form, so key2 is first encrypted the way a stored
        // session key is. The config's third member is the fixed reply key, which has no part in
        // SealValue.
        const auto session = SessionSnapshot::FromStored(config, cipher.EncryptDefault(v["key2"].get<std::string>()));
        EXPECT_EQ(SealValue(config, session, v["plain"].get<std::string>()), v["base64"].get<std::string>());
        ++seen;
    }
    // Without this count the test would pass with nothing checked if no vector carried key2.
    EXPECT_GT(seen, 0);
}

TEST(ValueForms, SealPlainValueIsSealValueOfTheDefaultKeyLayer) {
    const auto config = GoldenConfig();
    const StringCipher cipher(config);
    // SealPlainValue adds one layer under the default key and then does what SealValue does.
    // Encrypting "x y" by hand with that key therefore has to give the same text; the literal must
    // stay equal to the default key of GoldenConfig.
    EXPECT_EQ(SealPlainValue(config, Golden(), "x y"), SealValue(config, Golden(), cipher.Encrypt("x y", "K3y!ab12")));
}

TEST(ValueForms, NoUsableSessionKeyRaisesButSessionValueStillYieldsText) {
    const auto config = GoldenConfig();
    // A word that is no ciphertext, an empty text and a text that yields no key. FromStored
    // accepts all three without throwing and leaves SessionKey empty, so the failure surfaces only
    // when a value is sealed. SessionValue does not raise even then.
    for (const char* stored : {"NoSession", "", "AAAAAAAAAAA="}) {
        const auto session = SessionSnapshot::FromStored(config, stored);
        EXPECT_FALSE(session.SessionKey) << stored;
        EXPECT_THROW(SealValue(config, session, "acct"), BackendError) << stored;
        EXPECT_THROW(SealPlainValue(config, session, "op"), BackendError) << stored;
        EXPECT_FALSE(SessionValue(config, session).empty()) << stored;
    }
}

TEST(ValueForms, SessionKeyOfWrongLengthRaises) {
    const auto config = GoldenConfig();
    const auto session = SessionSnapshot::FromStored(config, StringCipher(config).EncryptDefault("toolongkey"));
    // The stored text decrypts well, so the snapshot holds the ten-character key. Its length is
    // judged only on use: DES takes eight bytes, and SealValue raises.
    ASSERT_TRUE(session.SessionKey);
    EXPECT_THROW(SealValue(config, session, "acct"), BackendError);
}

TEST(ReplyChains, OpenGoldenBodies) {
    const auto config = GoldenConfig();
    EXPECT_EQ(OpenSessionReply(config, std::string(GoldenSessionKey), SessionReplyBody), ProfilePlain);
    EXPECT_EQ(OpenFixedReply(config, FixedReplyBody), "12");
    // An identity reply has the same form as the stored session text, so StoredSession serves here
    // as a body.
    EXPECT_EQ(OpenIdentityReply(config, StoredSession), GoldenSessionKey);
}

// Wraps plain text in n layers of one key, to build bodies with a wrong layer count.
std::string Layers(const StringCipher& cipher, std::string text, int n, const std::string& key) {
    // Each pass encrypts the text result of the pass before; with n of 0 the text comes back
    // unchanged.
    for (int i = 0; i < n; ++i) text = cipher.Encrypt(text, key);
    return text;
}

TEST(ReplyChains, MalformedBodiesGiveNulloptAndNeverThrow) {
    const auto config = GoldenConfig();
    const StringCipher cipher(config);
    const std::string key = GoldenSessionKey;
    const std::string session = SessionReplyBody;
    const std::string fixed = FixedReplyBody;
    // Four MiB of a valid base64 character, a length divisible by four, so the body is not refused
    // for its alphabet or length and the later steps have to cope with its size.
    const std::string huge(4 * 1024 * 1024, 'A');
    // The binary case passes its length of 6 because it begins with a zero byte, where a plain C
    // string would end. The layered cases wrap "hello" too few or too many times, and neither may
    // open to it.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"truncated session", session.substr(0, session.size() / 2)},
        {"truncated fixed", fixed.substr(0, fixed.size() - 8)},
        {"html error page", "<html><body>502 Bad Gateway</body></html>"},
        {"huge", huge},
        {"binary", std::string("\x00\xff\xfe=+/", 6)},
        {"four default layers", Layers(cipher, "hello", 4, "K3y!ab12")},
        {"six default layers", Layers(cipher, "hello", 6, "K3y!ab12")},
    };
    for (const auto& c : cases) {
        // Both openers get every body. The comparisons also hold for nullopt, so this loop proves
        // only that nothing throws and that "hello" never comes out; the two lines after it demand
        // nullopt itself.
        EXPECT_NO_THROW({
            const auto s = OpenSessionReply(config, key, c.body);
            const auto f = OpenFixedReply(config, c.body);
            EXPECT_NE(s, std::string("hello")) << c.what;
            EXPECT_NE(f, std::string("hello")) << c.what;
        }) << c.what;
    }
    EXPECT_EQ(OpenSessionReply(config, key, ""), std::nullopt);
    EXPECT_EQ(OpenSessionReply(config, key, session.substr(0, session.size() / 2)), std::nullopt);
}

TEST(ReplyChains, WrongKeysGiveNullopt) {
    const auto config = GoldenConfig();
    EXPECT_EQ(OpenSessionReply(config, std::string("Other!k1"), SessionReplyBody), std::nullopt);
    // A missing session key is an ordinary nullopt here, while SealValue throws for it.
    EXPECT_EQ(OpenSessionReply(config, std::nullopt, SessionReplyBody), std::nullopt);
    auto otherReply = config;
    // Only the reply key differs, which shows that the fixed chain really depends on it.
    otherReply.FixedReplyKey = "Other!k1";
    EXPECT_EQ(OpenFixedReply(otherReply, FixedReplyBody), std::nullopt);
    // The two chains are not interchangeable.
    EXPECT_EQ(OpenFixedReply(config, SessionReplyBody), std::nullopt);
    EXPECT_EQ(OpenSessionReply(config, std::string(GoldenSessionKey), FixedReplyBody), std::nullopt);
}

TEST(ReplyChains, InvalidUtf8InTheInnermostLayerBecomesReplacementCharacters) {
    const auto config = GoldenConfig();
    const StringCipher cipher(config);
    const std::string key = GoldenSessionKey;
    // The byte C3 opens a two-byte UTF-8 sequence, but "(" cannot continue one. C3 alone becomes
    // U+FFFD, the bytes EF BF BD, and "(" is kept.
    const std::string inner = "ok\xc3(";
    // Five layers from the inside out: session key, default, session key, default, default.
    // OpenSessionReply has to take them off in the reverse order.
    const auto body = cipher.EncryptDefault(
        cipher.EncryptDefault(cipher.Encrypt(cipher.EncryptDefault(cipher.Encrypt(inner, key)), key)));
    EXPECT_EQ(OpenSessionReply(config, key, body), "ok\xEF\xBF\xBD(");
}

}  // namespace
}  // namespace game::backend
