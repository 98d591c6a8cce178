/*
 * Encodes one property per call: the name's bytes, a space, then a value whose width follows from
 * its type, all appended to one growing buffer. Int32 values and string lengths are big-endian.
 * Text is normalized and then written as a length-prefixed UTF-8 string.
 */
#include "ui/stream.h"

#include <QtEndian>

namespace tessary::ui {

void StreamWriter::Name(const char* name)
{
    bytes_.append(name);
    bytes_.append(' ');
}

StreamWriter& StreamWriter::Int32(const char* name, std::int32_t value)
{
    Name(name);
    char be[4];
    // Four big-endian bytes, so 258 is written as 00 00 01 02.
    qToBigEndian(value, be);
    bytes_.append(be, 4);
    return *this;
}

StreamWriter& StreamWriter::Boolean(const char* name, bool value)
{
    Name(name);
    bytes_.append(char(value ? 1 : 0));
    return *this;
}

StreamWriter& StreamWriter::Color(const char* name, platform::Color value)
{
    Name(name);
    bytes_.append(char(value.red)).append(char(value.green)).append(char(value.blue));
    return *this;
}

StreamWriter& StreamWriter::String(const char* name, QByteArrayView utf8)
{
    Name(name);
    char be[4];
    // The length counts UTF-8 bytes, not characters.
    qToBigEndian(std::int32_t(utf8.size()), be);
    bytes_.append(be, 4);
    bytes_.append(utf8);
    return *this;
}

StreamWriter& StreamWriter::Text(const char* name, const QString& text)
{
    QString stored = text;
    // CRLF is replaced first so that it becomes one CR, not two: "a\r\nb" becomes "a\rb".
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    return String(name, stored.toUtf8());
}

StreamWriter& StreamWriter::Raw(QByteArrayView entries)
{
    bytes_.append(entries);
    return *this;
}

} // namespace tessary::ui
