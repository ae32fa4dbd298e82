#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <string_view>

// How crossword files write numbers. Doubles are written like C's %#g (six
// significant digits, the point always shown, trailing zeros kept), except
// that values %#g would put in exponent form are written in plain fixed-point
// form with the same six digits, because the layout-number reader knows no
// exponent. Independent of the C locale.
namespace KtdNumber {

void appendDouble(std::string& out, double value);
QByteArray formatDouble(double value);
// Fixed notation with six decimals, like C's %#f (38.000000, -0.100000);
// non-finite values are kept finite as above.
std::string formatFixed(double value);

// Formats doubles, remembering the text of recent values: a crossword holds
// few distinct layout values (45.0000, 0.360000, ... in thousands of cells),
// and formatting is most of the writing time.
class Formatter {
public:
    static constexpr size_t kSlot = 24;

    // The text of value; valid until the next call. Texts that fit a slot
    // come back in a buffer of kSlot bytes, so callers may copy whole slots.
    std::string_view format(double value);

private:
    struct Entry {
        std::uint64_t bits = ~std::uint64_t{0};
        std::uint8_t length = 0;
        char text[kSlot] = {};
    };
    Entry cache_[256];
    std::string long_;
};

} // namespace KtdNumber
