#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine::crypto {
namespace {

struct Rfc4648Case {
    std::string_view plain;
    std::string_view encoded;
};

// RFC 4648 section 10.
constexpr Rfc4648Case kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesRfcVectors) {
    for (const auto& c : kRfcVectors) {
        SCOPED_TRACE(std::string(c.plain));
        EXPECT_EQ(Base64Encode(ToBytes(c.plain)), c.encoded);
        const auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, ToBytes(c.plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueWithBothSpecialCharacters) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    const std::string text = Base64Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(text), all);
}

TEST(Base64, RejectsMalformedText) {
    constexpr std::string_view kBad[] = {
        "Zg=",       // length not a multiple of 4
        "Zg",        // padding missing
        "Z===",      // too much padding
        "====",      // padding only
        "=Zg=",      // padding at the start
        "Zg==Zg==",  // padding in the middle
        "Zm9v!A==",  // character outside the alphabet
        "Zm 9",      // space
        "Zm9v\n",    // line break
        "Zm9-",      // URL-safe alphabet
        "Zh==",      // bits under the padding are not zero
        "Zm9=",      // same, one padding character
        std::string_view("Zm\0v", 4),
    };
    for (const auto text : kBad) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(Base64Decode(text).has_value());
    }
}

}  // namespace
}  // namespace engine::crypto
