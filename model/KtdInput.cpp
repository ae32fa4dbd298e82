#include "KtdInput.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Digits beyond this many carry no weight in a double; longer runs are
// still consumed but not stored.
constexpr size_t kMaxStoredDigits = 800;

} // namespace

bool KtdInput::isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void KtdInput::rewind() {
    pos_ = 0;
    lastPos_ = 0;
    failed_ = false;
}

int KtdInput::peek() {
    if (failed_ || atEnd()) {
        fail();
        return -1;
    }
    return next(pos_) - pos_ == 2 ? '\n' : static_cast<unsigned char>(data_[pos_]);
}

void KtdInput::unget() {
    if (!failed_)
        pos_ = lastPos_;
}

std::optional<QByteArray> KtdInput::word() {
    int c = get();
    while (c >= 0 && isBlank(c))
        c = get();
    if (c < 0)
        return std::nullopt;
    QByteArray result;
    while (c >= 0 && !isBlank(c)) {
        result.append(static_cast<char>(c));
        if (atEnd())
            break; // like a stream: the word ends at the end, the next read fails
        c = get();
    }
    if (c >= 0 && isBlank(c))
        unget();
    return result;
}

std::optional<long long> KtdInput::integer() {
    int c = get();
    while (c >= 0 && isBlank(c))
        c = get();
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = get();
    }
    if (!isDigit(c)) {
        fail();
        return std::nullopt;
    }
    long long value = 0;
    while (isDigit(c)) {
        if (value > (std::numeric_limits<long long>::max() - 9) / 10) {
            fail();
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (atEnd())
            return negative ? -value : value;
        c = get();
    }
    unget();
    return negative ? -value : value;
}

std::optional<double> KtdInput::real() {
    int c = get();
    while (c >= 0 && isBlank(c))
        c = get();
    std::string text;
    auto take = [&] {
        if (text.size() < kMaxStoredDigits)
            text.push_back(static_cast<char>(c));
        c = atEnd() ? -1 : get();
    };
    if (c == '-' || c == '+') {
        if (c == '-')
            text.push_back('-');
        c = atEnd() ? -1 : get();
    }
    bool digits = false;
    while (isDigit(c)) {
        digits = true;
        take();
    }
    if (c == '.') {
        take();
        while (isDigit(c)) {
            digits = true;
            take();
        }
    }
    if (digits && (c == 'e' || c == 'E')) {
        const qsizetype mark = lastPos_;
        std::string exponent = "e";
        c = atEnd() ? -1 : get();
        if (c == '-' || c == '+') {
            exponent.push_back(static_cast<char>(c));
            c = atEnd() ? -1 : get();
        }
        if (isDigit(c)) {
            while (isDigit(c)) {
                if (exponent.size() < 8)
                    exponent.push_back(static_cast<char>(c));
                c = atEnd() ? -1 : get();
            }
            text += exponent;
        } else {
            // "1.5e" is the number 1.5 followed by the byte 'e'.
            pos_ = mark;
            c = get();
        }
    }
    if (!digits) {
        fail();
        return std::nullopt;
    }
    if (c >= 0)
        unget();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too small becomes 0, too large the largest double, with its sign.
        const bool tiny = text.find("e-") != std::string::npos ||
                          text.find_first_of("123456789") > text.find('.');
        value = tiny ? 0.0 : DBL_MAX;
        if (text[0] == '-')
            value = -value;
    }
    return value;
}

std::optional<double> KtdInput::field() {
    // Works on the raw bytes: CR LF folding cannot change what is skipped
    // here (neither byte is '-') nor the digits, and the byte after the
    // number is left unread either way.
    if (failed_)
        return std::nullopt;
    const char* const data = data_.data();
    const qsizetype size = data_.size();
    qsizetype at = pos_;
    bool negative = false;
    while (at < size && !isDigit(data[at]) && data[at] != '.') {
        if (data[at] == '-')
            negative = true;
        ++at;
    }
    if (at >= size) {
        pos_ = at;
        fail();
        return std::nullopt;
    }

    // The digits without leading zeros of the integer part, with their point;
    // the mantissa as a number while it is short enough for the fast path.
    char text[kMaxStoredDigits + 2];
    size_t length = 0;
    size_t integerDigits = 0;
    size_t fractionDigits = 0;
    std::uint64_t mantissa = 0;
    bool point = false;
    for (; at < size && (isDigit(data[at]) || data[at] == '.'); ++at) {
        const char c = data[at];
        if (c == '.') {
            if (!point)
                text[length++] = '.';
            point = true;
        } else if (!point) {
            if (integerDigits > 0 || c != '0') {
                // Past 310 digits only the count matters: it is above any double.
                if (++integerDigits <= 310) {
                    text[length++] = c;
                    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                }
            }
        } else if (length < kMaxStoredDigits) {
            text[length++] = c;
            ++fractionDigits;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    lastPos_ = at - 1;
    pos_ = at;

    double value = 0.0;
    if (integerDigits > 310) {
        value = DBL_MAX;
    } else if (integerDigits + fractionDigits <= 15 && fractionDigits <= 22) {
        // The usual layout number: mantissa and power of ten are both exact
        // doubles, so one division gives the correctly rounded value.
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        value = static_cast<double>(mantissa) / kPowers[fractionDigits];
    } else {
        // from_chars wants a digit before the point.
        char digits[kMaxStoredDigits + 4];
        size_t n = 0;
        if (integerDigits == 0)
            digits[n++] = '0';
        std::memcpy(digits + n, text, length);
        n += length;
        if (digits[n - 1] == '.')
            digits[n++] = '0';
        const auto [ptr, ec] = std::from_chars(digits, digits + n, value);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            value = integerDigits > 0 ? DBL_MAX : 0.0;
    }
    return negative ? -value : value;
}

std::optional<QByteArray> KtdInput::line() {
    if (failed_ || atEnd()) {
        fail();
        return std::nullopt;
    }
    QByteArray result;
    while (!atEnd()) {
        const int c = get();
        if (c == '\n')
            return result;
        result.append(static_cast<char>(c));
    }
    return result;
}

bool KtdInput::skipPast(char delimiter) {
    int c = get();
    while (c >= 0 && c != static_cast<unsigned char>(delimiter))
        c = get();
    return c >= 0;
}

void KtdInput::skipBlanksInLine() {
    while (!failed_ && !atEnd()) {
        const int c = peek();
        if (c == '\n' || !isBlank(c))
            return;
        get();
    }
}
