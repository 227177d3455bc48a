/*
 * Reads the default QLocale's decimal point and narrows it to a single printable ASCII char for
 * the calculation.
 */
#include "decimal_separator.h"

#include <QLocale>

char DecimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    if (separator.size() != 1 || separator[0].unicode() < 0x21 || separator[0].unicode() > 0x7E)
        return '.';
    return static_cast<char>(separator[0].unicode());
}
