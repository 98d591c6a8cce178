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

// The order of the framework's sorting: case-insensitive, then nothing else.
int TextCompare(QStringView a, QStringView b);

// The case-folded code point, the unit of character equality.
inline char32_t FoldChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

namespace detail {
bool FoldedEquals(QStringView a, QStringView b);
} // namespace detail

// Equality without case, as TextCompare's 0. That compare folds unit by unit, so texts of other
// lengths in UTF-16 units never match, and a difference between two ASCII units settles it;
// most unequal pairs are told apart in a load or two, and only a difference involving other
// characters asks the fold tables.
inline bool TextEquals(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (x[k] == y[k])
            continue;
        if ((x[k] | y[k]) >= 0x80)
            return detail::FoldedEquals(a, b);
        if (FoldChar(x[k]) != FoldChar(y[k]))
            return false;
    }
    return true;
}

// A summary of a text for TextEquals: texts whose keys differ are never equal. It holds the low
// bits of the length and of the folded first unit, which tell most unequal texts apart, so that
// a loop comparing one text with many settles most pairs by one integer; texts that share a key
// are compared in full.
inline std::uint32_t TextEqualsKey(QStringView text)
{
    const char32_t first = text.isEmpty() ? 0 : FoldChar(text.front().unicode());
    return std::uint32_t(text.size()) << 16 | (first & 0xFFFF);
}

} // namespace platform
