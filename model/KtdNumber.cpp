#include "KtdNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace KtdNumber {

void appendDouble(QByteArray& out, double value)
{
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
        out.append('-');
        ++p;
    }
    char digits[6];
    digits[0] = p[0];
    for (int i = 1; i < 6; ++i)
        digits[i] = p[i + 1];
    const int exponent = std::atoi(p + 8); // after "d.ddddde"

    if (exponent >= 0 && exponent < 6) {
        out.append(digits, exponent + 1);
        out.append('.');
        out.append(digits + exponent + 1, 5 - exponent);
    } else if (exponent < 0) {
        // %#g itself writes this form down to 0.0001; below that it would
        // switch to an exponent.
        out.append("0.");
        out.append(-exponent - 1, '0');
        out.append(digits, 6);
    } else {
        // 1000000 and above: the six digits, zeros up to the point.
        out.append(digits, 6);
        out.append(exponent - 5, '0');
        out.append('.');
    }
}

QByteArray formatDouble(double value)
{
    QByteArray out;
    appendDouble(out, value);
    return out;
}

} // namespace KtdNumber
