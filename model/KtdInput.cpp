#include "KtdInput.h"

#include <charconv>
#include <cfloat>
#include <limits>
#include <string>

namespace {

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Digits beyond this many carry no weight in a double; longer runs are
// still consumed but not stored.
constexpr size_t kMaxStoredDigits = 800;

} // namespace

bool KtdInput::isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void KtdInput::rewind()
{
    pos_ = 0;
    lastPos_ = 0;
    failed_ = false;
}

qsizetype KtdInput::next(qsizetype pos) const
{
    if (data_[pos] == '\r' && pos + 1 < data_.size() && data_[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

int KtdInput::get()
{
    if (failed_ || atEnd()) {
        fail();
        return -1;
    }
    const qsizetype at = pos_;
    lastPos_ = pos_;
    pos_ = next(pos_);
    return pos_ - at == 2 ? '\n' : static_cast<unsigned char>(data_[at]);
}

int KtdInput::peek()
{
    if (failed_ || atEnd()) {
        fail();
        return -1;
    }
    return next(pos_) - pos_ == 2 ? '\n' : static_cast<unsigned char>(data_[pos_]);
}

void KtdInput::unget()
{
    if (!failed_)
        pos_ = lastPos_;
}

std::optional<QByteArray> KtdInput::word()
{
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

std::optional<long long> KtdInput::integer()
{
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

std::optional<double> KtdInput::real()
{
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

std::optional<double> KtdInput::field()
{
    bool negative = false;
    int c = get();
    while (c >= 0 && !isDigit(c) && c != '.') {
        if (c == '-')
            negative = true;
        c = get();
    }
    if (c < 0)
        return std::nullopt;

    std::string text = negative ? "-" : "";
    size_t integerDigits = 0;
    bool overflow = false;
    bool point = false;
    while (c >= 0 && (isDigit(c) || c == '.')) {
        if (c == '.') {
            if (!point)
                text.push_back('.');
            point = true;
        } else if (!point) {
            if (integerDigits > 0 || c != '0') {
                if (++integerDigits > 310)
                    overflow = true;
                else
                    text.push_back(static_cast<char>(c));
            }
        } else if (text.size() < kMaxStoredDigits) {
            text.push_back(static_cast<char>(c));
        }
        if (atEnd())
            break; // the value stands; the next read fails
        c = get();
    }
    if (c >= 0 && !isDigit(c) && c != '.')
        unget();

    double value = 0.0;
    if (overflow) {
        value = DBL_MAX;
    } else {
        std::string digits = text;
        if (integerDigits == 0)
            digits.insert(negative ? 1 : 0, "0");
        if (digits.back() == '.')
            digits.push_back('0');
        const auto [ptr, ec] =
            std::from_chars(digits.data() + (negative ? 1 : 0), digits.data() + digits.size(),
                            value);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            value = integerDigits > 0 ? DBL_MAX : 0.0;
    }
    return negative ? -value : value;
}

std::optional<QByteArray> KtdInput::line()
{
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

bool KtdInput::skipPast(char delimiter)
{
    int c = get();
    while (c >= 0 && c != static_cast<unsigned char>(delimiter))
        c = get();
    return c >= 0;
}

void KtdInput::skipBlanksInLine()
{
    while (!failed_ && !atEnd()) {
        const int c = peek();
        if (c == '\n' || !isBlank(c))
            return;
        get();
    }
}
