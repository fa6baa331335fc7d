/*
 * Checks that decoding leaves valid UTF-8 as it is and puts U+FFFD in place of malformed bytes.
 * How many replacements appear matters as much as where, so the expected texts are built from a
 * counted number of them.
 */
#include "engine/crypto/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {
namespace {

// U+FFFD in its own UTF-8 form of three bytes.
const std::string kFffd = "\xEF\xBF\xBD";

std::string Repeat(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kFffd;
    return s;
}

TEST(Utf8, ValidTextComesBackUnchanged) {
    for (const std::string& text :
         std::initializer_list<std::string>{"", "plain ascii", "战机 升级 #5", "caf\xC3\xA9", "\xF0\x9F\x9A\x80 rocket",
                                            "\xF4\x8F\xBF\xBF", std::string("nul\0inside", 10)}) {
        EXPECT_EQ(DecodeUtf8(ToBytes(text)), text);
    }
}

TEST(Utf8, EachMaximalBadSubsequenceBecomesOneReplacement) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // A cut-off but so far valid start counts once: E2 82 gives one replacement. C0 can start
    // nothing, so C0 80 gives two.
    const Case cases[] = {
        // The worked example of the Unicode standard (chapter 3, U+FFFD substitution).
        {"unicode example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + Repeat(3) + "b" + kFffd + "c" + Repeat(2) + "d"},
        {"lone continuation", "a\x80z", "a" + kFffd + "z"},
        {"overlong two-byte", "\xC0\x80", Repeat(2)},
        {"overlong three-byte", "\xE0\x80\x80", Repeat(3)},
        {"surrogate", "\xED\xA0\x80", Repeat(3)},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Repeat(4)},
        {"never a lead", "\xF5\xFF", Repeat(2)},
        {"truncated at end", "ok\xE2\x82", "ok" + kFffd},
        {"truncated then ascii", "\xF0\x9F\x9Ax", kFffd + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(ToBytes(c.bytes)), c.expected);
    }
}

}  // namespace
}  // namespace engine::crypto
