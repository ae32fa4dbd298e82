#include "KtdNumber.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace KtdNumber {

namespace {

void format(std::string& out, double value) {
    // Values no file can hold (overflowed layout arithmetic) are kept finite.
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = value > 0 ? DBL_MAX : -DBL_MAX;

    // Six significant digits, correctly rounded: "d.ddddde+XX".
    char sci[32];
    const auto res =
        std::to_chars(sci, sci + sizeof sci - 1, value, std::chars_format::scientific, 5);
    *res.ptr = '\0'; // to_chars does not terminate; atoi below needs it
    const char* p = sci;
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[6];
    digits[0] = p[0];
    for (int i = 1; i < 6; ++i)
        digits[i] = p[i + 1];
    // After "d.ddddde": the sign and two or three digits.
    int exponent = 0;
    for (const char* e = p + 9; *e; ++e)
        exponent = exponent * 10 + (*e - '0');
    if (p[8] == '-')
        exponent = -exponent;

    if (exponent >= 0 && exponent < 6) {
        out.append(digits, static_cast<size_t>(exponent + 1));
        out.push_back('.');
        out.append(digits + exponent + 1, static_cast<size_t>(5 - exponent));
    } else if (exponent < 0) {
        // %#g itself writes this form down to 0.0001; below that it would
        // switch to an exponent.
        out.append("0.");
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, 6);
    } else {
        // 1000000 and above: the six digits, zeros up to the point.
        out.append(digits, 6);
        out.append(static_cast<size_t>(exponent - 5), '0');
        out.push_back('.');
    }
}

} // namespace

void appendDouble(std::string& out, double value) {
    format(out, value);
}

std::string_view Formatter::format(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Entry& entry = cache_[(bits ^ (bits >> 23) ^ (bits >> 41)) & 255];
    if (entry.bits == bits)
        return {entry.text, entry.length};
    long_.clear();
    KtdNumber::format(long_, value);
    if (long_.size() > kSlot)
        return long_; // the fixed-point form of a huge or tiny value
    entry.bits = bits;
    entry.length = static_cast<std::uint8_t>(long_.size());
    std::memcpy(entry.text, long_.data(), long_.size());
    return {entry.text, entry.length};
}

std::string formatFixed(double value) {
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = value > 0 ? DBL_MAX : -DBL_MAX;
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

QByteArray formatDouble(double value) {
    std::string out;
    appendDouble(out, value);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace KtdNumber
