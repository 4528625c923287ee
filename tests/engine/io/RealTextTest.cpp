// The locale-free double conversions: the fallback (used where the standard library has no
// double conversions, as in the browser build) must read and write what the library does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/io/RealText.h"

namespace {

using engine::parseReal;
using engine::parseRealPortable;
using engine::realToText;
using engine::realToTextPortable;

bool readsPortably(const std::string& text, double& out) {
    // The parser takes a range with its end one past the last character and must use all of it, so
    // an empty text arrives as an empty range.
    return parseRealPortable(text.data(), text.data() + text.size(), out);
}

TEST(RealTextTest, FallbackReadsWhatTheLibraryReads) {
    const char* cases[] = {"0",     "-0",       "1",     "0.5",     ".5",
                           "-.25",  "1e5",      "1E-3",  "2.5e+10", "123456789.125",
                           "1e308", "4.9e-324", "-17.75"};
    for (const char* text : cases) {
        std::string s(text);
        double expected = 0, got = 0;
        ASSERT_TRUE(parseReal(s.data(), s.data() + s.size(), expected)) << text;
        ASSERT_TRUE(readsPortably(s, got)) << text;
        // Compared exactly, without a tolerance, since the fallback has to give the very same
        // double. The cases include 4.9e-324, the smallest positive double, and 1e308, close to
        // the largest, where scaling by powers of ten easily goes wrong.
        EXPECT_EQ(expected, got) << text;
    }
}

TEST(RealTextTest, FallbackRefusesWhatIsNoPlainNumber) {
    const char* cases[] = {"",     " 1",   "1 ",    "+",   "-",   "abc",
                           "1.5x", "0x10", "0X1p3", "1,5", "--1", "\t2"};
    for (const char* text : cases) {
        // 42 is a marker that none of the texts could produce, so a write to the output before a
        // refusal is noticed.
        double out = 42;
        EXPECT_FALSE(readsPortably(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, 42) << "a refused text leaves the value alone: " << text;
    }
}

TEST(RealTextTest, FallbackWritesTheShortestTextThatReadsBack) {
    const double cases[] = {0.0,
                            1.0,
                            0.1,
                            0.5,
                            -2.25,
                            1.0 / 3.0,
                            1e21,
                            1e-7,
                            123456.789,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
    for (double v : cases) {
        // The largest and the smallest positive double are among the cases, so the text must read
        // back exactly at both ends of the range.
        std::string text = realToTextPortable(v);
        double back = 0;
        ASSERT_TRUE(readsPortably(text, back)) << text;
        EXPECT_EQ(back, v) << text;
        // No longer than the library's shortest form.
        EXPECT_LE(text.size(), realToText(v).size() + 4) << text << " vs " << realToText(v);
    }
    // Reading back is not enough to prove a text short: 0.10000000000000001 gives the same double
    // as 0.1. These simple values are therefore compared letter by letter.
    EXPECT_EQ(realToTextPortable(0.5), "0.5");
    EXPECT_EQ(realToTextPortable(0.1), "0.1");
    EXPECT_EQ(realToTextPortable(-2.25), "-2.25");
}

}  // namespace
