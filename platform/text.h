#pragma once

#include <QString>

#include <cstdint>

namespace platform {

// The framework's text functions. Lengths and positions count Unicode code points, positions
// start at 1; equality, InStr and the list order ignore letter case (Unicode case folding).
using String = QString;

int Len(QStringView text);
// Up to `length` characters from position `start`; a negative length means to the end.
QString Mid(QStringView text, int start, int length = -1);
// First position of `part` at or after `start` (0 counts as 1), 0 when absent.
int InStr(int start, QStringView text, QStringView part);
int InStr(QStringView text, QStringView part);
// Field n (from 1) of `text` split at `separator`; "" beyond the last field.
QString NthField(QStringView text, QStringView separator, int n);
// The leading number of the text, 0 if there is none.
double Val(QStringView text);
QString Str(std::int64_t number);
// Renders a number by a spec of "#" and "0" digit places with an optional "," grouping and "."
// fraction part: Format(48717, "###,###,###") is "48,717"; zero shows as "0".
QString Format(double number, QStringView spec);

bool TextEquals(QStringView a, QStringView b);
// The order of the framework's sorting: case-insensitive, then nothing else.
int TextCompare(QStringView a, QStringView b);

// The case-folded code point, the unit of character equality.
inline char32_t FoldChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

} // namespace platform
