/*
 * Reads the head of an HTTP response from raw bytes. FindEmptyLine finds where the head ends, and
 * ParseHead decodes it, takes the status from the first line and collects each header after
 * joining folded lines. IntegerValue and AnnouncedLength turn header text into bounded numbers.
 * The line ending is taken from the bytes themselves, so heads using CRLF, LF or a bare CR all
 * parse.
 */
#include "update/http_response.h"

#include "platform/text.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace tessary::update {

QString DecodedText(QByteArrayView bytes)
{
    // One pass in the usual case: the UTF-8 reading itself tells whether the bytes were valid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Invalid UTF-8 falls back to Latin-1, which maps every byte to a character, so no byte is
    // dropped.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArrayView LineEnd(QByteArrayView bytes)
{
    // CRLF is checked first because any text with CRLF also contains LF and CR; with no line end
    // at all, CRLF is assumed.
    if (bytes.contains("\r\n"))
        return "\r\n";
    if (bytes.contains('\n'))
        return "\n";
    if (bytes.contains('\r'))
        return "\r";
    return "\r\n";
}

EmptyLine FindEmptyLine(QByteArrayView bytes)
{
    const QByteArrayView lineEnd = LineEnd(bytes);
    const QByteArray twice = lineEnd.toByteArray() + lineEnd.toByteArray();
    // The detected ending doubled is tried first, and the fixed separators catch heads whose blank
    // line differs from their other line ends. The first separator in this list that occurs wins,
    // not the one found earliest in the bytes.
    for (const QByteArrayView separator : { QByteArrayView(twice), QByteArrayView("\n\n"),
             QByteArrayView("\r\n\r\n"), QByteArrayView("\r\r") }) {
        const qsizetype at = bytes.indexOf(separator);
        if (at >= 0)
            return { at, separator.size() };
    }
    return {};
}

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Every line end followed by blanks becomes one space: a folded header reads as one line.
QString Unfolded(const QString& text, const QString& lineEnd)
{
    QString joined;
    joined.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(lineEnd); at >= 0; at = text.indexOf(lineEnd, at + 1)) {
        qsizetype next = at + lineEnd.size();
        // A line end followed by a character that is not blank is left as it is.
        if (next >= text.size() || !IsBlank(text[next]))
            continue;
        while (next < text.size() && IsBlank(text[next]))
            ++next;
        joined += QStringView(text).mid(from, at - from);
        joined += u' ';
        from = next;
        // Setting at to next minus one makes the next search begin at next, past the blanks just
        // consumed. For "A: 1\r\n  2" this gives "A: 1 2".
        at = next - 1;
    }
    joined += QStringView(text).mid(from);
    return joined;
}

} // namespace

ResponseHead ParseHead(QByteArrayView block)
{
    const QString text = DecodedText(block);
    const QString lineEnd = QString::fromLatin1(LineEnd(block));

    ResponseHead head;
    // The status is field 2 of the first line split at spaces, read through IntegerValue, so
    // out-of-range text gives 0.
    head.status = IntegerValue(platform::NthField(text.section(lineEnd, 0, 0), u" ", 2));
    head.headers = std::make_unique<InternetHeaders>();
    for (const QString& line : Unfolded(text, lineEnd).split(lineEnd)) {
        const qsizetype colon = line.indexOf(u':');
        // Lines without a colon, such as a usual status line, add no header.
        if (colon < 0)
            continue;
        qsizetype value = colon + 1;
        // Blanks after the colon are dropped; the name and any trailing text keep theirs.
        while (value < line.size() && IsBlank(line[value]))
            ++value;
        head.headers->AppendHeader(line.left(colon), line.mid(value));
    }
    head.headers->SetSource(text);
    return head;
}

std::int32_t IntegerValue(QStringView text)
{
    const double value = platform::Val(text);
    // Values outside the int32 range give 0 rather than wrapping; fractions inside the range are
    // truncated toward zero by the cast.
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return std::int32_t(value);
}

std::int32_t AnnouncedLength(const QString& value, std::int32_t cap)
{
    const QString digits = value.trimmed();
    // Only a non-empty run of ASCII digits after trimming counts; a sign, an inner space or any
    // other character gives 0.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        }))
        return 0;
    bool ok = false;
    const qlonglong length = digits.toLongLong(&ok);
    if (!ok || length > std::numeric_limits<std::int32_t>::max())
        return 0;
    // Lengths above the int32 maximum give 0, while smaller lengths above cap are cut to cap: with
    // cap 1000, "5000" gives 1000.
    return std::int32_t(std::min<qlonglong>(length, cap));
}

} // namespace tessary::update
