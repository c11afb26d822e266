/*
 * Checks calc::ParseInteger and calc::IntegerToText with value-parameterized suites. Each
 * ParseCase pairs a text with the optional 32-bit result it must give, where nullopt means the
 * text is refused. The suites cover decimal and hexadecimal syntax, refused syntax, out-of-range
 * values and very long text. The last suite checks that IntegerToText writes plain decimal across
 * the whole signed range.
 */
#include "IntegerText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The two ends of the signed 32-bit range, used as expected parse results and as values to write
// back as text.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// One parse check: expected is the value the text must give, or nullopt when the text must be
// refused.
struct ParseCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

// The text, cut short, in failure messages.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "'" << c.text.substr(0, 60) << (c.text.size() > 60 ? "...'" : "'");
}

class ParseIntegerTest : public testing::TestWithParam<ParseCase> {};

// Comparing the two optionals checks refusal and value in one step; the message repeats the full
// text, which PrintTo cuts at 60 characters.
TEST_P(ParseIntegerTest, AcceptsExactlyTheIntegerSyntax) {
    const auto& c = GetParam();
    EXPECT_EQ(calc::ParseInteger(c.text), c.expected) << "text '" << c.text << "'";
}

// Leading zeros are read as decimal, not octal, so "010" gives 10, and any number of them is
// accepted. Leading spaces are skipped, but the Rejected suite refuses a leading tab or newline.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerTest,
    testing::Values(ParseCase{"0", 0}, ParseCase{"+0", 0}, ParseCase{"-0", 0}, ParseCase{"7", 7},
                    ParseCase{"10", 10}, ParseCase{"010", 10},
                    ParseCase{"0000000000000000000042", 42}, ParseCase{"+255", 255},
                    ParseCase{"-5", -5}, ParseCase{" 7", 7}, ParseCase{"    -12", -12},
                    ParseCase{"2147483647", Max32}, ParseCase{"-2147483648", Min32},
                    ParseCase{"+2147483647", Max32}, ParseCase{"000002147483647", Max32}));

// The hexadecimal digits are taken as a 32-bit pattern: "$80000000" gives Min32 and "$FFFFFFFF"
// gives -1. A minus sign then negates that, so "-$FFFFFFFF" gives 1 and "-$80000000" gives Min32
// again. Zeros after the prefix do not count as digits.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerTest,
    testing::Values(ParseCase{"$1F", 31}, ParseCase{"x1F", 31}, ParseCase{"X1f", 31},
                    ParseCase{"0x1F", 31}, ParseCase{"0Xabcdef", 0xABCDEF}, ParseCase{"$0", 0},
                    ParseCase{"-$0", 0}, ParseCase{"-x10", -16}, ParseCase{"+$10", 16},
                    ParseCase{"  $ff", 255}, ParseCase{"$7FFFFFFF", Max32},
                    ParseCase{"$80000000", Min32}, ParseCase{"-$80000000", Min32},
                    ParseCase{"$FFFFFFFF", -1}, ParseCase{"-$FFFFFFFF", 1},
                    ParseCase{"0x00000000FFFFFFFF", -1}, ParseCase{"-0x7FFFFFFF", -Max32},
                    // The ends of each range of digits: 0 and 9, a and f, A and F.
                    ParseCase{"$9", 9}, ParseCase{"$A", 10}, ParseCase{"$a", 10},
                    ParseCase{"0x9aF0", 0x9AF0}));

// A sign may come only once, right before the digits or the prefix. A prefix must come first and
// needs a digit after it. Nothing may follow the digits, not even a space, a newline or the NUL
// kept in the two-character string. Letters need a prefix, so "1F" is refused.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseIntegerTest,
    testing::Values(ParseCase{"", std::nullopt}, ParseCase{" ", std::nullopt},
                    ParseCase{"   ", std::nullopt}, ParseCase{"+", std::nullopt},
                    ParseCase{"-", std::nullopt}, ParseCase{"$", std::nullopt},
                    ParseCase{"x", std::nullopt}, ParseCase{"0x", std::nullopt},
                    ParseCase{"-0X", std::nullopt}, ParseCase{"abc", std::nullopt},
                    ParseCase{"7 ", std::nullopt}, ParseCase{"- 7", std::nullopt},
                    ParseCase{"+-7", std::nullopt}, ParseCase{"--7", std::nullopt},
                    ParseCase{"\t7", std::nullopt}, ParseCase{"\n7", std::nullopt},
                    ParseCase{"7\n", std::nullopt}, ParseCase{"4.5", std::nullopt},
                    ParseCase{"5/24", std::nullopt}, ParseCase{"1e3", std::nullopt},
                    ParseCase{"00x1", std::nullopt}, ParseCase{"0$1", std::nullopt},
                    ParseCase{"$$1", std::nullopt}, ParseCase{"0x0x1", std::nullopt},
                    ParseCase{"$1G", std::nullopt}, ParseCase{"$ 1", std::nullopt},
                    ParseCase{"1F", std::nullopt}, ParseCase{"h10", std::nullopt},
                    ParseCase{std::string("7\0", 2), std::nullopt},
                    ParseCase{"\xEF\xBC\x97", std::nullopt},
                    // Just below a range of hexadecimal digits: '/' before '0', ':' and '@'
                    // between the digits and 'A'.
                    ParseCase{"$1/", std::nullopt}, ParseCase{"$1:", std::nullopt},
                    ParseCase{"$@", std::nullopt}));

// Decimal text must fit the signed range as typed, so "2147483648" is refused although "$80000000"
// is accepted. Hexadecimal text is refused once its value needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ParseIntegerTest,
    testing::Values(ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
                    ParseCase{"+2147483648", std::nullopt}, ParseCase{"4294967296", std::nullopt},
                    ParseCase{"99999999999999999999999", std::nullopt},
                    ParseCase{"$100000000", std::nullopt}, ParseCase{"-$100000000", std::nullopt},
                    ParseCase{"$FFFFFFFFF", std::nullopt}));

// Decimal text far longer than any 32-bit value. Each too-large value here wraps back into
// range (to 7, 200, 255 or a negative) in a 32- or 64-bit accumulator that is checked only at the
// end; leading zeros, however many, are still accepted.
INSTANTIATE_TEST_SUITE_P(
    LongAndWrapping, ParseIntegerTest,
    testing::Values(ParseCase{"4294967303", std::nullopt},           // 2^32 + 7
                    ParseCase{"-4294967303", std::nullopt},          // -(2^32 + 7)
                    ParseCase{"18446744069414584327", std::nullopt}, // 2^64 - 2^32 + 7
                    ParseCase{"9223372036854775815", std::nullopt},  // 2^63 + 7
                    ParseCase{"18446744073709551623", std::nullopt}, // 2^64 + 7
                    ParseCase{"-18446744073709551623", std::nullopt},
                    ParseCase{"55340232221128655048", std::nullopt}, // 3 * 2^64 + 200
                    ParseCase{"100000000000000000000000000000000000000255", std::nullopt},
                    ParseCase{std::string(1000, '9'), std::nullopt},
                    ParseCase{std::string(1000, '0') + "255", 255},
                    ParseCase{"-00000000000000000000000000000000000000002147483648", Min32},
                    ParseCase{std::string(40, '0') + "2147483648", std::nullopt}));

// One writing check: a value and the exact text IntegerToText must give for it.
struct TextCase {
    std::int32_t value;
    std::string expected;
};

class IntegerToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(IntegerToTextTest, WritesPlainDecimal) {
    EXPECT_EQ(calc::IntegerToText(GetParam().value), GetParam().expected);
}

// Min32 must come out in full, even though its magnitude, 2147483648, is outside the 32-bit range.
INSTANTIATE_TEST_SUITE_P(Values, IntegerToTextTest,
                         testing::Values(TextCase{0, "0"}, TextCase{7, "7"}, TextCase{-1, "-1"},
                                         TextCase{256, "256"}, TextCase{Max32, "2147483647"},
                                         TextCase{Min32, "-2147483648"}));

} // namespace
