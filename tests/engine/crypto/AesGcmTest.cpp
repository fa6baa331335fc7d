/*
 * Checks that sealed data opens to the original text and that altered input is refused. Sealed
 * bytes are laid out as a 12-byte nonce, the cipher text and a 16-byte tag, and the tests build or
 * cut them by that layout. Failure is an empty result, which stays distinct from a successful open
 * of an empty text.
 */
#include "engine/crypto/AesGcm.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::crypto {
namespace {

// Reads two digits per byte, so "530f" gives 0x53 and 0x0f. A last odd digit is dropped.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

TEST(AesGcm, OpensPublishedVectors) {
    // McGrew & Viega GCM test cases 13 and 14: zero key, zero nonce.
    const Bytes key(32, 0);
    const Bytes nonce(12, 0);
    struct Case {
        Bytes plain;
        std::string_view cipherAndTag;
    };
    const Case cases[] = {
        {Bytes{}, "530f8afbc74536b9a963b4f1c4cb738b"},
        {Bytes(16, 0), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
    };
    for (const auto& c : cases) {
        // The opener expects the nonce in front: the empty text makes 12 + 16 = 28 bytes, the full
        // block 44.
        Bytes sealed = nonce;
        const Bytes rest = Hex(c.cipherAndTag);
        sealed.insert(sealed.end(), rest.begin(), rest.end());
        EXPECT_EQ(AesGcmOpen(key, {}, sealed), c.plain);
    }
}

TEST(AesGcm, RoundTripsWithFreshNonces) {
    Bytes key(32);
    ASSERT_TRUE(FillRandom(key));
    const Bytes ad = ToBytes("name");
    const Bytes plain = ToBytes("a value");
    const auto a = AesGcmSeal(key, ad, plain);
    const auto b = AesGcmSeal(key, ad, plain);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(AesGcmOpen(key, ad, *a), plain);
    EXPECT_EQ(AesGcmOpen(key, ad, *b), plain);
}

TEST(AesGcm, AnyChangeFailsToOpen) {
    Bytes key(32, 7);
    const Bytes ad = ToBytes("name");
    const auto sealed = *AesGcmSeal(key, ad, ToBytes("secret value"));
    // One flipped bit in each byte covers nonce, cipher text and tag in turn.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes bad = sealed;
        bad[i] ^= 0x01;
        EXPECT_FALSE(AesGcmOpen(key, ad, bad)) << "byte " << i;
    }
    EXPECT_FALSE(AesGcmOpen(key, ToBytes("other"), sealed));
    EXPECT_FALSE(AesGcmOpen(Bytes(32, 8), ad, sealed));
    EXPECT_FALSE(AesGcmOpen(key, ad, Bytes(sealed.begin(), sealed.end() - 1)));
    // One byte less than nonce and tag need together.
    EXPECT_FALSE(AesGcmOpen(key, ad, Bytes(27, 0)));
    EXPECT_FALSE(AesGcmOpen(Bytes(16, 7), ad, sealed));
    EXPECT_FALSE(AesGcmSeal(Bytes(16, 7), ad, ToBytes("x")));
}

}  // namespace
}  // namespace engine::crypto
