/*
 * Checks KtdInput, the byte reader under the crossword file loader: field() for layout numbers,
 * and integer(), real() and word() for ordinary tokens. field() skips bytes up to a number and
 * reads digits with at most one decimal point, taking its sign from a '-' anywhere among the
 * skipped bytes; it reads no exponent. A read that hits the end or finds no number returns nullopt
 * and leaves the reader failed, so later reads fail too. CR LF is delivered as one LF, while
 * position() counts the bytes on disk.
 */
#include "model/KtdInput.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(KtdInput, FieldReaderCases) {
    const struct {
        const char* input;
        double value;
        int nextByte; // what is left unread, -1 = nothing
    } cases[] = {
        {"\t45.0000\t0", 45.0, '\t'},
        {"-0.100000\t", -0.1, '\t'},
        {"\t\"x-\" 12", -12.0, -1}, // a '-' anywhere among the skipped bytes
        {"abc.5x", 0.5, 'x'},       // a '.' starts a number
        {"1.2.3 ", 1.23, ' '},      // a further point is ignored
        {"7e5", 7.0, 'e'},          // no exponent
        {"+3", 3.0, -1},            // no plus sign, it is skipped
        {"000012.50", 12.5, -1},
        {"-.", -0.0, -1},
        {"2\r\n", 2.0, '\n'}, // CR LF reads as LF
    };
    // Each input gets a fresh reader, so a failure in one case cannot carry into the next.
    for (const auto& c : cases) {
        KtdInput in{QByteArrayView(c.input)};
        const auto v = in.field();
        ASSERT_TRUE(v.has_value()) << c.input;
        EXPECT_EQ(*v, c.value) << c.input;
        // The sign is checked on its own because EXPECT_EQ treats -0.0 and 0.0 as equal, and the
        // "-." case must give -0.0.
        EXPECT_EQ(std::signbit(*v), std::signbit(c.value)) << c.input;
        EXPECT_EQ(in.atEnd() ? -1 : in.peek(), c.nextByte) << c.input;
    }
}

TEST(KtdInput, FieldReaderKeepsHugeNumbersFinite) {
    // 5000 nines overflow a double, and field() clamps the result to DBL_MAX rather than infinity.
    // A 1 placed 5000 digits after the point underflows to exactly zero.
    const QByteArray digits(5000, '9');
    KtdInput in(digits);
    EXPECT_EQ(in.field(), DBL_MAX);
    const QByteArray tiny = QByteArray("0.") + QByteArray(5000, '0') + "1";
    KtdInput in2(tiny);
    EXPECT_EQ(in2.field(), 0.0);
}

TEST(KtdInput, ReadsPastTheEndFailAndStayFailed) {
    // word() stops at the blank, and integer() reads 12 and reaches the end, so the third read
    // finds nothing left.
    KtdInput in(QByteArrayView("  word 12"));
    EXPECT_EQ(in.word(), QByteArray("word"));
    EXPECT_EQ(in.integer(), 12);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.word(), std::nullopt);
    EXPECT_TRUE(in.failed());
    // Once the reader has failed, field() also returns nullopt.
    EXPECT_EQ(in.field(), std::nullopt);

    // Bytes with no digit at all make field() fail, unlike "abc.5x" above, where the point starts
    // a number.
    KtdInput noDigits(QByteArrayView("abc"));
    EXPECT_EQ(noDigits.field(), std::nullopt);
    EXPECT_TRUE(noDigits.failed());
}

TEST(KtdInput, OrdinaryExtraction) {
    // Unlike field(), integer() accepts a plus sign and real() reads an exponent, so 1.5e-3 is
    // 0.0015. In 2.5e the exponent has no digits, so real() stops at 2.5 and leaves e for word().
    KtdInput in(QByteArrayView(" -12\t+7 1.5e-3 2.5e x"));
    EXPECT_EQ(in.integer(), -12);
    EXPECT_EQ(in.integer(), 7);
    EXPECT_DOUBLE_EQ(*in.real(), 0.0015);
    EXPECT_DOUBLE_EQ(*in.real(), 2.5);
    EXPECT_EQ(in.word(), QByteArray("e"));
    EXPECT_EQ(in.integer(), std::nullopt); // "x" is no number
    EXPECT_TRUE(in.failed());

    // A value beyond the range of int fails rather than wrapping around.
    KtdInput overflow(QByteArrayView("99999999999999999999999"));
    EXPECT_EQ(overflow.integer(), std::nullopt);
    EXPECT_TRUE(overflow.failed());
}

TEST(KtdInput, PositionCountsBytesOnDisk) {
    // get() turns CR LF into one LF, yet position() is 3 afterwards because it counts both bytes.
    // unget() of b goes back to that same 3.
    KtdInput in(QByteArrayView("a\r\nb"));
    EXPECT_EQ(in.get(), 'a');
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(in.position(), 3);
    EXPECT_EQ(in.get(), 'b');
    in.unget();
    EXPECT_EQ(in.position(), 3);
}
