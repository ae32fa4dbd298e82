#include "SynonymText.h"

#include <algorithm>

namespace wordbase {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<SynonymText> splitSynonym(const QByteArray& typed) {
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' ' || isDigit(c); }))
        return std::nullopt;
    qsizetype end = typed.size();
    while (end > 0 && typed.at(end - 1) == ' ')
        --end;
    const qsizetype digitsEnd = end;
    while (end > 0 && isDigit(typed.at(end - 1)))
        --end;
    const qsizetype digitsStart = end;
    while (end > 0 && typed.at(end - 1) == ' ')
        --end;

    // Only the low 8 bits are kept, so the number is reduced as it is read
    // and no number of digits can overflow.
    unsigned code = 0;
    for (qsizetype i = digitsStart; i < digitsEnd; ++i)
        code = (code * 10 + unsigned(typed.at(i) - '0')) & 0xFFu;
    return SynonymText{typed.left(end), static_cast<unsigned char>(code)};
}

} // namespace wordbase
