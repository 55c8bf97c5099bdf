/*
 * Checks the two ways a text becomes a 32-bit integer. StrToInt takes the whole text or throws
 * ConversionError, while Val hands back the number it read so far together with a code that is 0
 * for clean text. Tables of inputs drive both, and SCOPED_TRACE names the text that failed.
 */
#include <gtest/gtest.h>

#include "notation/conversions.h"

using zyk::ConversionError;
using zyk::StrToInt;
using zyk::Val;

struct StrictCase {
    const char *text;
    bool ok;
    // Not looked at when ok is false, since the text must then throw.
    int32_t value;
};

TEST(StrToInt, AcceptsAndRejectsAsTheTasksExpect) {
    // The range is tried on both sides of its edges: 2147483647 and $7FFFFFFF pass, one more
    // throws in either base, so $80000000 must not wrap round to a negative number.
    const StrictCase cases[] = {
        {"5", true, 5},
        {" 5", true, 5},
        {"   12", true, 12},
        {"-7", true, -7},
        {"+7", true, 7},
        {"$1F", true, 31},
        {"x10", true, 16},
        {"X10", true, 16},
        {"-$10", true, -16},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"$7FFFFFFF", true, 2147483647},
        {"2147483648", false, 0},
        {"$80000000", false, 0},
        {"99999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"5 ", false, 0},
        {"5x", false, 0},
        {"1.5", false, 0},
        {"- 5", false, 0},
        {"$", false, 0},
        {"x", false, 0},
        {"0x10", false, 0},
        {"abc", false, 0},
        {"\t5", false, 0},
        {"+", false, 0},
    };
    for (const StrictCase &c : cases) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), ConversionError);
        }
    }
}

TEST(StrToInt, ErrorNamesTheRejectedText) {
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.rejected(), "abc");
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos);
    }
}

TEST(Val, ReadsTheDigitsBeforeTheFirstBadCharacter) {
    struct Case {
        const char *text;
        int32_t value;
        bool clean;
    };
    // An empty text gives 0 with a nonzero code, so the value alone cannot tell it from a real
    // zero.
    const Case cases[] = {
        {"12", 12, true}, {" 7", 7, true}, {"7,", 7, false}, {")", 0, false},  {"", 0, false},
        {"x5", 5, true},  {"a", 0, false}, {"-3", -3, true}, {"9)", 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto r = Val(c.text);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.code == 0, c.clean);
    }
}
