/*
 * Checks DES in CBC mode with PKCS7 padding against known vectors, at the size limits of key, IV
 * and text, and on input that must be refused. The cipher works on bytes and returns either bytes
 * or an error, while the text helpers wrap it in Base64 so that layers can be stacked as strings.
 * Bad padding is built by encrypting a chosen block and cutting off the padding block that
 * encryption appends.
 */
#include "engine/crypto/Des.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"

namespace engine::crypto {
namespace {

// Turns each pair of digits into one byte. Text that does not start with a hex digit makes
// std::stoi throw, so a typing error in a vector can end the test with an exception.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// The Base64 text of one layer, as the game's string cipher makes it.
std::string EncryptText(std::string_view key, std::string_view iv, std::string_view plain) {
    // A failure is recorded without stopping the test, so the return below must not touch the
    // bytes of a failed result and gives an empty string instead.
    const auto r = DesCbcEncrypt(ToBytes(key), ToBytes(iv), ToBytes(plain));
    EXPECT_TRUE(r.ok());
    return r.ok() ? Base64Encode(*r.bytes) : std::string();
}

std::optional<std::string> DecryptText(std::string_view key, std::string_view iv, std::string_view text) {
    // Bad Base64 and a failed decryption both end as no value, which keeps them apart from a text
    // that is truly empty.
    const auto cipher = Base64Decode(text);
    if (!cipher) return std::nullopt;
    const auto r = DesCbcDecrypt(ToBytes(key), ToBytes(iv), *cipher);
    if (!r.ok()) return std::nullopt;
    return std::string(r.bytes->begin(), r.bytes->end());
}

nlohmann::json SharedVectors() {
    std::ifstream in(std::string(LANEWING_TESTDATA) + "/des-cbc-vectors.json");
    EXPECT_TRUE(in.good()) << "DES vectors missing";
    // Exceptions are switched off here, so broken JSON gives a discarded value. That value
    // contains no "vectors", and the caller's first assertion stops the test.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(DesCbc, MatchesSharedVectorsBothWays) {
    const auto doc = SharedVectors();
    ASSERT_TRUE(doc.contains("vectors"));
    ASSERT_FALSE(doc["vectors"].empty());
    for (const auto& v : doc["vectors"]) {
        const std::string key = v["key"], iv = v["iv"], plain = v["plain"], expected = v["base64"];
        SCOPED_TRACE(key + " / " + plain);
        if (v.contains("key2")) {
            // Three default layers over one layer under a second key.
            const std::string key2 = v["key2"];
            // Each layer encrypts the Base64 text of the one before, not its raw bytes. The second
            // key goes innermost, so it must be the last one used on the way back.
            std::string text = EncryptText(key2, iv, plain);
            for (int i = 0; i < 3; ++i) text = EncryptText(key, iv, text);
            EXPECT_EQ(text, expected);
            // Decryption starts from the stored text and not from the one just made, so the two
            // directions are checked independently. The loop stops at the first layer that fails,
            // before an empty value could be read.
            std::optional<std::string> back = expected;
            for (int i = 0; i < 3 && back; ++i) back = DecryptText(key, iv, *back);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(DecryptText(key2, iv, *back), plain);
            continue;
        }
        EXPECT_EQ(EncryptText(key, iv, plain), expected);
        EXPECT_EQ(DecryptText(key, iv, expected), plain);
    }
}

TEST(DesCbc, MatchesFips81CbcExample) {
    // FIPS 81 appendix C: three full blocks, so PKCS7 adds one whole block after them.
    const Bytes key = Hex("0123456789abcdef");
    const Bytes iv = Hex("1234567890abcdef");
    const Bytes plain = ToBytes("Now is the time for all ");
    const auto r = DesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.bytes->size(), 32u);
    // The 24 bytes of text fill three blocks, and the fourth block holds only padding, so it is
    // left out of the comparison.
    EXPECT_EQ(Bytes(r.bytes->begin(), r.bytes->begin() + 24), Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    const auto back = DesCbcDecrypt(key, iv, *r.bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back.bytes, plain);
}

TEST(DesCbc, AcceptsWeakKeysAndKeysWithoutParity) {
    // The all-zero key is weak and has even parity; DES ignores parity, so both forms are one key.
    const Bytes zeroBlock(8, 0);
    for (const auto& key : {Hex("0101010101010101"), Hex("0000000000000000")}) {
        const auto r = DesCbcEncrypt(key, zeroBlock, zeroBlock);
        ASSERT_TRUE(r.ok());
        // The text fills one block and padding adds a second, so only the first eight bytes are
        // compared with the known block.
        EXPECT_EQ(Bytes(r.bytes->begin(), r.bytes->begin() + 8), Hex("8ca64de9c1b123a7"));
        const auto back = DesCbcDecrypt(key, zeroBlock, *r.bytes);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back.bytes, zeroBlock);
    }
}

TEST(DesCbc, OutputIsWholeBlocksWithOneToEightPaddingBytes) {
    const Bytes key = ToBytes("abcdefgh"), iv = ToBytes("12345678");
    Bytes plain;
    for (std::size_t n = 0; n <= 33; ++n) {
        SCOPED_TRACE(n);
        const auto r = DesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(r.ok());
        // At least one padding byte is added even when the text ends on a block boundary: 7 bytes
        // give 8, 8 give 16 and 33 give 40.
        EXPECT_EQ(r.bytes->size(), 8 * (n / 8 + 1));
        const auto back = DesCbcDecrypt(key, iv, *r.bytes);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back.bytes, plain);
        // The text grows by one byte per round, after the checks, so its length equals n at the
        // top of the loop. The cast wraps modulo 256: for n = 7, 260 becomes 4.
        plain.push_back(static_cast<std::uint8_t>(n * 37 + 1));
    }
}

TEST(DesCbc, EncryptRejectsKeyAndIvOfWrongSize) {
    const Bytes good = ToBytes("abcdefgh");
    const Bytes plain = ToBytes("text");
    for (const auto& [key, iv] :
         {std::pair{ToBytes("abcdefg"), good}, std::pair{ToBytes("abcdefghi"), good}, std::pair{Bytes{}, good},
          std::pair{good, ToBytes("1234567")}, std::pair{good, ToBytes("123456789")}}) {
        const auto r = DesCbcEncrypt(key, iv, plain);
        EXPECT_FALSE(r.ok());
        // A wrong IV is reported by the same error as a wrong key, since both must be exactly
        // eight bytes.
        EXPECT_EQ(r.error, CipherError::BadKeySize);
    }
}

// Cipher texts whose last block decrypts to a chosen byte pattern: encrypt the pattern and
// keep only its own block, dropping the padding block that encryption added.
Bytes BlockDecryptingTo(const Bytes& key, const Bytes& iv, const Bytes& block) {
    // The result decrypts to the pattern only under the same key and IV. The pattern must be whole
    // blocks: 8 bytes encrypt to 16, and the cut back to 8 leaves exactly its own block.
    auto r = DesCbcEncrypt(key, iv, block);
    r.bytes->resize(block.size());
    return *r.bytes;
}

TEST(DesCbc, EveryDecryptionFailureIsAValue) {
    const Bytes key = ToBytes("K3y!ab12"), iv = ToBytes("iv-87654");
    const Bytes valid = *DesCbcEncrypt(key, iv, ToBytes("hello")).bytes;
    struct Case {
        const char* name;
        Bytes key, iv, cipher;
        CipherError error;
    };
    // Empty input needs its own error because 0 is a multiple of 8 and would pass a length check.
    // The last byte names the padding length, so 0 and 9 are out of range for 8-byte blocks. An
    // ending of 01 02 claims two bytes but the first differs, and 07 followed by seven 08 fails
    // only at the very first byte.
    const Case cases[] = {
        {"short key", ToBytes("K3y!ab1"), iv, valid, CipherError::BadKeySize},
        {"long key", ToBytes("K3y!ab123"), iv, valid, CipherError::BadKeySize},
        {"short iv", key, ToBytes("iv-8765"), valid, CipherError::BadKeySize},
        {"empty input", key, iv, Bytes{}, CipherError::EmptyInput},
        {"partial block", key, iv, Bytes(valid.begin(), valid.begin() + 7), CipherError::BadLength},
        {"block and a half", key, iv, Bytes(12, 0x41), CipherError::BadLength},
        {"pad byte zero", key, iv, BlockDecryptingTo(key, iv, ToBytes(std::string("ABCDEFG\0", 8))),
         CipherError::BadPadding},
        {"pad byte nine", key, iv, BlockDecryptingTo(key, iv, ToBytes("ABCDEFG\x09")), CipherError::BadPadding},
        {"pad bytes differ", key, iv, BlockDecryptingTo(key, iv, ToBytes("ABCDEF\x01\x02")), CipherError::BadPadding},
        {"pad covers all but differs", key, iv, BlockDecryptingTo(key, iv, ToBytes("\x07\x08\x08\x08\x08\x08\x08\x08")),
         CipherError::BadPadding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = DesCbcDecrypt(c.key, c.iv, c.cipher);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.error);
    }
    // Control: a well-formed last block of the same kind is accepted.
    const auto fine = DesCbcDecrypt(key, iv, BlockDecryptingTo(key, iv, ToBytes("ABCDEF\x02\x02")));
    ASSERT_TRUE(fine.ok());
    // The last byte asks for two padding bytes and both hold 2, so six of the eight bytes remain.
    EXPECT_EQ(*fine.bytes, ToBytes("ABCDEF"));
}

TEST(DesCbc, WrongKeyNearlyAlwaysFailsAndNeverGivesTheText) {
    const Bytes k1 = ToBytes("Key1Key1"), k2 = ToBytes("Key2Key2"), iv = ToBytes("12345678");
    int accepted = 0;
    for (int i = 0; i < 256; ++i) {
        // The numbers give texts of 14, 15 and 16 bytes, so the right padding is 2, 1 or 8 bytes
        // long. Keys and texts are fixed, so the count of accepted ones is the same on every run.
        const Bytes plain = ToBytes("value number " + std::to_string(i));
        const auto cipher = DesCbcEncrypt(k1, iv, plain);
        const auto r = DesCbcDecrypt(k2, iv, *cipher.bytes);
        if (r.ok()) {
            ++accepted;
            EXPECT_NE(*r.bytes, plain);
        } else {
            EXPECT_EQ(r.error, CipherError::BadPadding);
        }
    }
    EXPECT_LE(accepted, 8);  // about one in 256 ends in valid padding by chance
}

}  // namespace
}  // namespace engine::crypto
