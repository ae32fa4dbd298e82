#pragma once

#include <QByteArray>

// How crossword files write numbers. Doubles are written like C's %#g (six
// significant digits, the point always shown, trailing zeros kept), except
// that values %#g would put in exponent form are written in plain fixed-point
// form with the same six digits, because the layout-number reader knows no
// exponent. Independent of the C locale.
namespace KtdNumber {

void appendDouble(QByteArray& out, double value);
QByteArray formatDouble(double value);

} // namespace KtdNumber
