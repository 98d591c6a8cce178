/*
 * Text functions for the framework's Qt strings. Positions and lengths are counted in code points
 * starting at 1, and OffsetOf turns them into the UTF-16 offsets that Qt uses. Searching and field
 * splitting ignore letter case, Val reads numbers with the C locale, and Format lays a number out
 * using a pattern of digit places.
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

// UTF-16 offset of code point `index` (from 0), or text.size() when the text is shorter.
qsizetype OffsetOf(QStringView text, qsizetype index)
{
    qsizetype offset = 0;
    // Steps over whole code points: for "a😀b", index 2 gives offset 3. An index past the end stops
    // at the text's size.
    while (index > 0 && offset < text.size()) {
        offset += (text[offset].isHighSurrogate() && offset + 1 < text.size()) ? 2 : 1;
        --index;
    }
    return offset;
}

} // namespace

int Len(QStringView text)
{
    // Counted over the raw units so that the compiler can vectorise it: every search row asks.
    const char16_t* units = text.utf16();
    // Each surrogate pair holds exactly one low surrogate, so subtracting them counts every pair
    // once: "a😀b" has 4 units and 1 low surrogate, giving 3.
    const auto lowSurrogates = std::count_if(
        units, units + text.size(), [](char16_t c) { return (c & 0xFC00) == 0xDC00; });
    return int(text.size() - lowSurrogates);
}

QString Mid(QStringView text, int start, int length)
{
    if (start < 1)
        start = 1;
    const qsizetype from = OffsetOf(text, start - 1);
    if (length < 0)
        return text.mid(from).toString();
    // The end is measured from `from`, in code points: Mid("hello", 2, 3) gives from 1, to 4,
    // which is "ell".
    const qsizetype to = from + OffsetOf(text.mid(from), length);
    return text.mid(from, to - from).toString();
}

int InStr(int start, QStringView text, QStringView part)
{
    if (start < 1)
        start = 1;
    const qsizetype from = OffsetOf(text, start - 1);
    // A start past the end finds nothing, unless the part is empty, which is passed on to indexOf.
    if (from >= text.size() && !part.isEmpty())
        return 0;
    const qsizetype at = text.indexOf(part, from, Qt::CaseInsensitive);
    // The match is a UTF-16 offset, so counting the code points in front of it turns it back into
    // a position starting at 1.
    return at < 0 ? 0 : Len(text.left(at)) + 1;
}

int InStr(QStringView text, QStringView part)
{
    return InStr(1, text, part);
}

QString NthField(QStringView text, QStringView separator, int n)
{
    // Field numbers start at 1, so n below 1 has no field.
    if (n < 1)
        return {};
    // With no separator the whole text is the only field.
    if (separator.isEmpty())
        return n == 1 ? text.toString() : QString();
    qsizetype from = 0;
    // NthField("a,b,c", ",", 2): field 1 finds the comma at 1, so from becomes 2; field 2 finds
    // the comma at 3 and returns mid(2, 1), "b". The last field has no separator after it and runs
    // to the end.
    for (int field = 1;; ++field) {
        const qsizetype at = text.indexOf(separator, from, Qt::CaseInsensitive);
        if (field == n)
            return text.mid(from, at < 0 ? -1 : at - from).toString();
        if (at < 0)
            return {};
        from = at + separator.size();
    }
}

double Val(QStringView text)
{
    // Leading spaces are trimmed away; strtod_l then reads the leading number and ignores whatever
    // follows it, so "12abc" gives 12.
    const QByteArray latin = text.trimmed().toLatin1();
    const char* begin = latin.constData();
    char* end = nullptr;
    // Numbers in text use a point whatever the user's locale says, which Qt has made the C
    // library's locale.
    static const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const double value = strtod_l(begin, &end, numbers);
    // Text with no number ("abc") or with a result that is not finite ("inf", "1e999") gives 0.
    return end == begin || !std::isfinite(value) ? 0.0 : value;
}

QString Str(std::int64_t number)
{
    return QString::number(number);
}

QString Format(double number, QStringView spec)
{
    const qsizetype point = spec.indexOf(u'.');
    const QStringView whole = point < 0 ? spec : spec.left(point);
    const QStringView fraction = point < 0 ? QStringView() : spec.mid(point + 1);
    const bool grouped = whole.contains(u',');
    const int minWhole = int(whole.count(u'0'));
    // Format(0.5, "#.##") has no required whole digit and 2 decimals: digits "0.50", fraction "5",
    // and the bare "0" is dropped, giving ".5".
    const int decimals = int(fraction.count(u'#') + fraction.count(u'0'));
    const int minDecimals = int(fraction.count(u'0'));

    QString digits = QString::number(std::fabs(number), 'f', decimals);
    QString intPart = digits.section(u'.', 0, 0);
    QString fracPart = digits.section(u'.', 1, 1);
    // Trailing zeros beyond the required decimals go: 2.50 with "#.##" becomes "2.5".
    while (fracPart.size() > minDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart == u"0" && minWhole == 0 && !fracPart.isEmpty())
        intPart.clear();
    while (intPart.size() < minWhole)
        intPart.prepend(u'0');
    if (grouped)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, u',');
    QString result = intPart;
    if (!fracPart.isEmpty())
        result += u'.' + fracPart;
    if (result.isEmpty())
        result = QStringLiteral("0");
    // A minus sign appears only when a non-zero digit is shown, so -0.001 with "#.##" gives "0",
    // not "-0".
    const bool negative = number < 0
        && std::any_of(result.begin(), result.end(), [](QChar c) { return c > u'0' && c <= u'9'; });
    return negative ? u'-' + result : result;
}

bool detail::FoldedEquals(QStringView a, QStringView b)
{
    return TextCompare(a, b) == 0;
}

int TextCompare(QStringView a, QStringView b)
{
    // Qt's case-insensitive compare, which TextEquals in the header mirrors for its fast path.
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace platform
