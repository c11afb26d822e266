/*
 * Table-driven checks of calc::DelimitedField: each row gives a text, a delimiter, an end marker
 * and a field index, with the field expected back. The rows show fields counted from 0 between
 * one-character delimiters, and a one-character end marker cutting the field short. An empty
 * marker lets the field run to the end of the text. Negative or missing indices, empty text and
 * empty fields all give an empty result. A second fixture cuts views out of longer strings to show
 * that nothing past a view's end is read.
 */
#include "FieldUtils.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct FieldCase {
    std::string text;
    std::string delimiter;
    std::string endMarker;
    std::int32_t index;
    std::string expected;
};

class DelimitedFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(DelimitedFieldTest, CutsTheField) {
    const auto& c = GetParam();
    // The inputs are streamed so that a failing row names itself.
    EXPECT_EQ(calc::DelimitedField(c.text, c.delimiter, c.endMarker, c.index), c.expected)
        << "text '" << c.text << "' delimiter '" << c.delimiter << "' end marker '" << c.endMarker
        << "' index " << c.index;
}

// The int32 extremes exercise indices far outside any text.
constexpr std::int32_t MinIndex = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxIndex = std::numeric_limits<std::int32_t>::max();

// With "." as end marker, field 3 of "192.168.1.10.7" stops at "10"; with an empty marker it runs
// on to "10.7", and index 0 returns the whole text. A trailing or missing fourth part gives empty.
INSTANTIATE_TEST_SUITE_P(AddressParts, DelimitedFieldTest,
                         testing::Values(FieldCase{"192.168.1.10", ".", ".", 0, "192"},
                                         FieldCase{"192.168.1.10", ".", ".", 1, "168"},
                                         FieldCase{"192.168.1.10", ".", ".", 2, "1"},
                                         FieldCase{"192.168.1.10", ".", "", 3, "10"},
                                         FieldCase{"192.168.1.10.7", ".", "", 3, "10.7"},
                                         FieldCase{"192.168.1.10.7", ".", ".", 3, "10"},
                                         FieldCase{"192.168.1.", ".", "", 3, ""},
                                         FieldCase{"192.168.1", ".", "", 3, ""},
                                         FieldCase{"192.168.1.10", ".", "", 0, "192.168.1.10"},
                                         FieldCase{"192.168.1.10", ".", "", 1, "168.1.10"}));

// A one-character text is its own field 0: a walk that stops a character early misses it.
INSTANTIATE_TEST_SUITE_P(OneCharacter, DelimitedFieldTest,
                         testing::Values(FieldCase{"7", ".", ".", 0, "7"},
                                         FieldCase{"7", ".", "", 0, "7"},
                                         FieldCase{"7", ".", "", 1, ""},
                                         FieldCase{".", ".", "", 0, ""},
                                         FieldCase{".", ".", "", 1, ""}));

// Adjacent delimiters make an empty field: in "a..b." fields 0 to 3 are "a", "", "b" and the empty
// one after the trailing dot, and index 4 lies past them.
INSTANTIATE_TEST_SUITE_P(
    EmptyFields, DelimitedFieldTest,
    testing::Values(FieldCase{".1.2.3", ".", ".", 0, ""}, FieldCase{".1.2.3", ".", ".", 1, "1"},
                    FieldCase{"a..b.", ".", ".", 0, "a"}, FieldCase{"a..b.", ".", ".", 1, ""},
                    FieldCase{"a..b.", ".", ".", 2, "b"}, FieldCase{"a..b.", ".", ".", 3, ""},
                    FieldCase{"a..b.", ".", ".", 4, ""}, FieldCase{".", ".", ".", 0, ""},
                    FieldCase{".", ".", "", 1, ""}));

// Empty text gives empty at any index, even with an empty delimiter.
INSTANTIATE_TEST_SUITE_P(EmptyText, DelimitedFieldTest,
                         testing::Values(FieldCase{"", ".", ".", 0, ""},
                                         FieldCase{"", ".", "", 0, ""},
                                         FieldCase{"", ".", ".", 3, ""},
                                         FieldCase{"", ".", "", -1, ""},
                                         FieldCase{"", "", "", 0, ""}));

// "a.b" has only fields 0 and 1, so index 2 is empty, as is index 4 of a four-part address.
INSTANTIATE_TEST_SUITE_P(IndexOutOfRange, DelimitedFieldTest,
                         testing::Values(FieldCase{"192.168.1.10", ".", ".", -1, ""},
                                         FieldCase{"192.168.1.10", ".", "", -1, ""},
                                         FieldCase{"192.168.1.10", ".", "", MinIndex, ""},
                                         FieldCase{"192.168.1.10", ".", "", MaxIndex, ""},
                                         FieldCase{"192.168.1.10", ".", ".", 4, ""},
                                         FieldCase{"a.b", ".", ".", 2, ""}));

// A non-empty end marker that never comes, and markers or delimiters of any length but one,
// which never match: the field runs to the end of the text.
INSTANTIATE_TEST_SUITE_P(MarkerNeverMet, DelimitedFieldTest,
                         testing::Values(FieldCase{"192.168.1", ".", ".", 2, "1"},
                                         FieldCase{"192.168.1", ".", "/", 1, "168.1"},
                                         FieldCase{"192.168.1", ".", "..", 0, "192.168.1"},
                                         FieldCase{"1..2", ".", "..", 1, ".2"},
                                         FieldCase{"a.b", "", ".", 0, "a"},
                                         FieldCase{"a.b", "", ".", 1, ""},
                                         FieldCase{"a..b", "..", ".", 0, "a"},
                                         FieldCase{"a..b", "..", ".", 1, ""}));

// The end marker is no delimiter: in "a,b;c,d" field 1 stops at ';' as "b", while field 2 counts
// past it to "d". A NUL byte works as a delimiter, and non-ASCII bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    OtherCharacters, DelimitedFieldTest,
    testing::Values(FieldCase{"a,b;c,d", ",", ";", 1, "b"}, FieldCase{"a,b;c,d", ",", ";", 2, "d"},
                    FieldCase{std::string("x\0y\0z", 5), std::string("\0", 1), "", 2, "z"},
                    FieldCase{"\xE7\xB6\xB2.\xE8\xB7\xAF", ".", "", 1, "\xE8\xB7\xAF"}));

// The text may be a view into a longer one: what lies past its end is never read. Each longer
// text holds, right after the view, a delimiter that would make a field where the view has none.
struct ViewCase {
    // The longer string the view is cut from; its characters past the view must not count.
    std::string whole;
    std::size_t viewLength;
    std::int32_t index;
    std::string expected;
};

class FieldOfAViewTest : public testing::TestWithParam<ViewCase> {};

TEST_P(FieldOfAViewTest, ReadsOnlyWithinTheView) {
    const auto& c = GetParam();
    const std::string_view view = std::string_view(c.whole).substr(0, c.viewLength);
    EXPECT_EQ(calc::DelimitedField(view, ".", "", c.index), c.expected)
        << "view '" << view << "' of '" << c.whole << "' index " << c.index;
}

// The view "192.168.1" has no field 3 although a dot follows it in the whole; "1" has no field 1,
// nor does the empty view.
INSTANTIATE_TEST_SUITE_P(ViewsOfLongerTexts, FieldOfAViewTest,
                         testing::Values(ViewCase{"192.168.1.10", 9, 3, ""},
                                         ViewCase{"192.168.1.", 9, 3, ""}, ViewCase{"1.", 1, 1, ""},
                                         ViewCase{".", 0, 1, ""}));

} // namespace
