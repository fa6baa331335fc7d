/*
 * Pins down the string cipher, which turns text into base64 of encrypted 8-byte blocks and back,
 * with either the configured default key or a key given per call. Shared vectors fix the exact
 * output, and the other tests cover padding, text encoding and failure. The two directions fail
 * differently: encrypting with an unusable key throws, while decrypting reports bad input or a bad
 * key as nullopt. Loading the three settings is checked at the end.
 */
#include "game/backend/StringCipher.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/settings/Settings.h"
#include "game/backend/BackendError.h"
#include "tests/game/backend/TestConfig.h"

namespace game::backend {
namespace {

using testing::GoldenConfig;

nlohmann::json SharedVectors() {
    std::ifstream in(std::string(LANEWING_TESTDATA) + "/des-cbc-vectors.json");
    // A function that returns a value can't use the ASSERT macros. If the file is missing, the
    // parse below throws and the calling test fails anyway.
    EXPECT_TRUE(in.good());
    return nlohmann::json::parse(in)["vectors"];
}

TEST(StringCipher, MatchesIndependentVectorsBothWays) {
    const auto vectors = SharedVectors();
    ASSERT_FALSE(vectors.empty());
    for (const auto& v : vectors) {
        if (v.contains("key2")) continue;  // a chain vector, checked with the value forms
        const auto key = v["key"].get<std::string>();
        // The vector's key is installed as the default key, so the default and the explicit calls
        // must give the same text. This also shows that an explicit key is used with the
        // configured IV.
        const StringCipher cipher(CipherConfig{key, v["iv"].get<std::string>(), "unused!!"});
        const auto plain = v["plain"].get<std::string>();
        const auto base64 = v["base64"].get<std::string>();
        EXPECT_EQ(cipher.EncryptDefault(plain), base64) << plain;
        EXPECT_EQ(cipher.Encrypt(plain, key), base64) << plain;
        EXPECT_EQ(cipher.DecryptDefault(base64), plain) << plain;
        EXPECT_EQ(cipher.Decrypt(base64, key), plain) << plain;
    }
}

// Padding is always added, so empty text fills one block of 8 bytes, which base64 writes as 12
// characters ending in one equals sign.
TEST(StringCipher, EmptyTextIsOneBlockAndComesBack) {
    const StringCipher cipher(GoldenConfig());
    const auto sealed = cipher.EncryptDefault("");
    EXPECT_EQ(sealed.size(), 12u);
    EXPECT_EQ(sealed.back(), '=');
    EXPECT_EQ(cipher.DecryptDefault(sealed), std::string());
}

TEST(StringCipher, OutputLengthFollowsBlockCount) {
    const StringCipher cipher(GoldenConfig());
    for (std::size_t n : {1u, 7u, 8u, 9u, 15u, 16u, 100u}) {
        // Padding adds 1 to 8 bytes, so text that already fills its blocks gains another. For n =
        // 8 that gives 16 bytes and 24 characters; for n = 7 it is 8 bytes and 12 characters.
        const std::size_t bytes = 8 * (n / 8 + 1);
        EXPECT_EQ(cipher.EncryptDefault(std::string(n, 'x')).size(), 4 * ((bytes + 2) / 3)) << n;
    }
}

TEST(StringCipher, NonAsciiSurvivesRoundTrip) {
    const StringCipher cipher(GoldenConfig());
    const std::string text = "战机 升级 #5 — ünïcode";
    EXPECT_EQ(cipher.DecryptDefault(cipher.EncryptDefault(text)), text);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text, "S3ss!on7"), "S3ss!on7"), text);
}

TEST(StringCipher, UndecryptableInputGivesNullopt) {
    const StringCipher cipher(GoldenConfig());
    const auto good = cipher.EncryptDefault("hello world");
    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"not base64", "not base64!"},
        {"empty", ""},
        {"length not whole blocks", "AAAAAAAAAAA="},  // 8 bytes minus one
        {"truncated", good.substr(0, good.size() - 4)},
        {"session default", "NoSession"},
    };
    for (const auto& c : cases) EXPECT_EQ(cipher.DecryptDefault(c.input), std::nullopt) << c.what;
}

TEST(StringCipher, WrongKeyNearlyAlwaysGivesNullopt) {
    const StringCipher cipher(GoldenConfig());
    int decoded = 0;
    for (int i = 0; i < 200; ++i) {
        // The two keys must differ in more than the lowest bit of each byte, which DES ignores.
        // The characters 1 and 2 do; 2 and 3 would make the same key.
        const auto sealed = cipher.Encrypt("text " + std::to_string(i), "key1key1");
        if (cipher.Decrypt(sealed, "key2key2")) ++decoded;
    }
    // Padding is the only check: about one in 256 passes by chance.
    EXPECT_LE(decoded, 5);
}

// Keys of 7, 9 and 0 bytes are neither cut nor filled up to 8.
TEST(StringCipher, KeyOfWrongSizeThrowsOnEncryptAndFailsQuietlyOnDecrypt) {
    const StringCipher cipher(GoldenConfig());
    const auto sealed = cipher.EncryptDefault("abc");
    for (const char* key : {"1234567", "123456789", ""}) {
        EXPECT_THROW(cipher.Encrypt("abc", key), BackendError) << key;
        EXPECT_EQ(cipher.Decrypt(sealed, key), std::nullopt) << key;
    }
    // A default key of the wrong size passes the constructor and fails only when used, in the same
    // two ways as an explicit one.
    const StringCipher badDefault(CipherConfig{"short", "iv-87654", "Fx9#rep1"});
    EXPECT_THROW(badDefault.EncryptDefault("abc"), BackendError);
    EXPECT_EQ(badDefault.DecryptDefault(sealed), std::nullopt);
}

TEST(StringCipher, InvalidUtf8PlainBytesBecomeReplacementCharacters) {
    const StringCipher cipher(GoldenConfig());
    const std::string broken =
        "a\xff"
        "b";
    EXPECT_EQ(cipher.DecryptDefault(cipher.EncryptDefault(broken)),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(CipherConfig, ReadsTheSharedSettingsAndNamesAMissingOne) {
    const auto settings =
        engine::Settings::FromJson(R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1"})");
    const auto config = CipherConfig::FromSettings(settings);
    EXPECT_EQ(config.DefaultKey, "K3y!ab12");
    EXPECT_EQ(config.DefaultIV, "iv-87654");
    EXPECT_EQ(config.FixedReplyKey, "Fx9#rep1");
    try {
        CipherConfig::FromSettings(engine::Settings::FromJson(R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654"})"));
        FAIL() << "no error";
    } catch (const BackendError& e) {
        EXPECT_NE(std::string(e.what()).find("replyKey"), std::string::npos);
        // The message may name the missing setting but must not show the value of one that is
        // present.
        EXPECT_EQ(std::string(e.what()).find("K3y!ab12"), std::string::npos);
    }
}

}  // namespace
}  // namespace game::backend
