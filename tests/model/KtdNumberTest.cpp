/*
 * Checks KtdNumber::formatDouble, which writes the layout numbers of a crossword file the way
 * printf's %#g does: six significant digits, with the decimal point and trailing zeros kept. Where
 * %#g would switch to an exponent, fixed point is written instead, because KtdInput::field() reads
 * no exponent. The round-trip test passes each written text through field() and formats the result
 * again.
 */
#include "model/KtdNumber.h"
#include "model/KtdInput.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(KtdNumber, WritesLikePercentHashG) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {45.0, "45.0000"},       {0.36, "0.360000"},      {-0.1, "-0.100000"},
        {0.0, "0.00000"},        {1.0, "1.00000"},        {-0.0, "-0.00000"},
        {20.0, "20.0000"},       {0.3672, "0.367200"},    {45.9, "45.9000"},
        {123456.0, "123456."},   {999999.4, "999999."},   {0.0001, "0.000100000"},
        {2.0 / 3.0, "0.666667"}, {12.3456789, "12.3457"}, {-33.333333, "-33.3333"},
    };
    // For example, 999999.4 rounds to six digits as "999999." with the point kept, and 0.0001
    // still fits the fixed form of %#g as 0.000100000.
    for (const auto& c : cases)
        EXPECT_EQ(KtdNumber::formatDouble(c.value), QByteArray(c.text)) << c.value;
}

// Where %#g would switch to an exponent the layout-number reader could not
// follow, the number is written in fixed point with the same six digits.
TEST(KtdNumber, WritesExponentRangeInFixedPoint) {
    // 999999.5 rounds up to seven digits, 1000000., which %#g would write with an exponent.
    // 1234567 keeps six significant digits and pads the rest with a zero.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.00005, "0.0000500000"}, {-0.000012345678, "-0.0000123457"},
        {1e-7, "0.000000100000"},  {999999.5, "1000000."},
        {1000000.0, "1000000."},   {1234567.0, "1234570."},
        {-2.5e9, "-2500000000."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KtdNumber::formatDouble(c.value), QByteArray(c.text)) << c.value;
}

TEST(KtdNumber, EveryWrittenValueReadsBackToTheSameText) {
    // The values reach the extremes: DBL_MAX has 309 integer digits, and DBL_MIN and the subnormal
    // 5e-324 give long runs of zeros after the point. 0.99999949 and 123.4565 sit on the
    // sixth-digit rounding edge.
    const double values[] = {45.0,    0.36,   -0.1,       0.0,      0.00005, -0.00000042,
                             1e-30,   1e6,    -7.5e8,     1.234e20, DBL_MAX, -DBL_MAX,
                             DBL_MIN, 5e-324, 0.99999949, 123.4565};
    for (double v : values) {
        const QByteArray text = KtdNumber::formatDouble(v);
        KtdInput in(text);
        const auto back = in.field();
        ASSERT_TRUE(back.has_value()) << text.constData();
        // Digits beyond the sixth are not written, so the test compares the re-formatted text
        // rather than the doubles.
        EXPECT_EQ(KtdNumber::formatDouble(*back), text) << v;
        // Six significant digits survive.
        if (v != 0.0 && std::isnormal(v)) {
            // isnormal leaves zero and subnormals out of the ratio check.
            EXPECT_NEAR(*back / v, 1.0, 1e-5) << text.constData();
        }
    }
}

TEST(KtdNumber, NonFiniteValuesAreWrittenAsFiniteOnes) {
    // NaN is written as zero, and infinity as the largest finite value in full digits, so both
    // come out as digits and a point.
    EXPECT_EQ(KtdNumber::formatDouble(NAN), QByteArray("0.00000"));
    const QByteArray inf = KtdNumber::formatDouble(INFINITY);
    EXPECT_TRUE(inf.startsWith("179769")) << inf.constData();
    EXPECT_TRUE(inf.endsWith('.'));
}
