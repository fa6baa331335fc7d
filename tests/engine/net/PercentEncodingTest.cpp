/*
 * Checks which bytes are escaped, that decoding undoes encoding, and that broken escapes are
 * refused.
 */
#include "engine/net/PercentEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncoding, KeepsUnreservedCharactersAndRoundTripsEveryByte) {
    EXPECT_EQ(engine::PercentEncode("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(engine::PercentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    std::string all;
    // Appending by char keeps the zero byte, which a C string literal would cut off.
    for (int c = 0; c < 256; ++c) all += char(c);
    EXPECT_EQ(engine::PercentDecode(engine::PercentEncode(all)), all);
    EXPECT_EQ(engine::PercentDecode("%c3%a9"), "é") << "either case of hexadecimal";
    for (const char* bad : {"%", "%4", "%zz", "a%g1"}) EXPECT_FALSE(engine::PercentDecode(bad)) << bad;
}

}  // namespace
