/*
 * Checks splitSynonym, which splits a typed synonym at a trailing number, trims the spaces around
 * it and keeps the number's low 8 bits as the code. Input with no text left before the number
 * gives no value.
 */
#include "wordbase/SynonymText.h"

#include <gtest/gtest.h>

namespace {

TEST(SynonymText, ATrailingNumberBecomesTheCode) {
    const struct {
        const char* typed;
        bool split;
        QByteArray text;
        int code;
    } cases[] = {
        {"ORD 12", true, "ORD", 12},
        {"ORD", true, "ORD", 0},
        {"ORD1", true, "ORD", 1},
        {"ORD  7  ", true, "ORD", 7},
        {"ORD   ", true, "ORD", 0},
        {"ORD 300", true, "ORD", 300 & 255},
        {"TO ORD 5", true, "TO ORD", 5},
        {"1 ORD", true, "1 ORD", 0},
        {"ORD 1 2", true, "ORD 1", 2},
        {"\xC6\xD8\xC5 256", true, "\xC6\xD8\xC5", 0},
        // Wider than 64 bits: still its low 8 bits.
        {"ORD 99999999999999999999", true, "ORD", 255},
        {"123", false, "", 0},
        {" 12 3 ", false, "", 0},
        {"", false, "", 0},
    };
    // E.g. "ORD 300" gives code 300 & 255 = 44, and "ORD 1 2" keeps "ORD 1" with code 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<wordbase::SynonymText> split = wordbase::splitSynonym(c.typed);
        ASSERT_EQ(split.has_value(), c.split);
        if (!split)
            continue;
        EXPECT_EQ(split->text, c.text);
        EXPECT_EQ(split->code, c.code);
    }
}

} // namespace
