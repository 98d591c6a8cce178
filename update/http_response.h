#pragma once

#include "update/internet_headers.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

namespace tessary::update {

// Taking an HTTP answer apart: the text of its bytes, where its header block ends, its status
// and its headers.

// The text of bytes that an answer holds: UTF-8 when they are valid UTF-8 (a leading byte-order
// mark dropped), else Latin-1, one character per byte, so that a document written in the older
// encoding keeps every letter instead of showing replacement characters.
QString DecodedText(QByteArrayView bytes);

// The line end of some bytes: CR LF if they hold one anywhere, else LF, else CR, else CR LF.
QByteArrayView LineEnd(QByteArrayView bytes);

// The empty line that ends a header block: searched as the line end twice, then LF LF, then
// CR LF CR LF, then CR CR; the first that is found decides. `at` is -1 when none is there.
struct EmptyLine {
    qsizetype at = -1;
    qsizetype length = 0;
};
EmptyLine FindEmptyLine(QByteArrayView bytes);

struct ResponseHead {
    std::int32_t status = 0;
    std::unique_ptr<InternetHeaders> headers;
};
// Parses a header block (without its empty line): the status is the second field of the first
// line; every other line with a colon is one header, folded lines joined by one space.
ResponseHead ParseHead(QByteArrayView block);

// The integer value of a text as Val reads it; 0 when it lies beyond the 32-bit range.
std::int32_t IntegerValue(QStringView text);

// The body length a Content-length value announces, held to `cap`; 0 (no length) when the value
// is not a plain decimal number or lies beyond the 32-bit range.
std::int32_t AnnouncedLength(const QString& value, std::int32_t cap);

} // namespace tessary::update
