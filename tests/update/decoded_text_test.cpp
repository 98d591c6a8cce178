// How the bytes of an answer become text: UTF-8 when they are valid UTF-8, else one Latin-1
// character per byte, so that no byte of a document in the older encoding is lost.

#include "update/http_response.h"

#include <gtest/gtest.h>

namespace tessary::update {
namespace {

TEST(DecodedText, ValidUtf8IsReadAsUtf8AndAnythingElseByteForByteAsLatin1)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        { "empty", "", "" },
        { "two-, three- and four-byte sequences", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9d\x84\x9e",
            QStringLiteral("caf\u00e9 \u20ac \U0001D11E") },
        { "a leading byte-order mark is dropped", "\xef\xbb\xbf<Update>",
            QStringLiteral("<Update>") },
        { "a NUL byte stays", QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString() },
        { "Latin-1 letters", "Caf\xe9 cr\xe8me, na\xefve \xa9",
            QStringLiteral("Caf\u00e9 cr\u00e8me, na\u00efve \u00a9") },
        // One stray byte decides for the whole text: UTF-8 sequences before it stay bytes.
        { "valid sequences and one stray byte", "caf\xc3\xa9 \xff!",
            QStringLiteral("caf\u00c3\u00a9 \u00ff!") },
        { "a sequence cut at the end", "abc\xe2\x82", QStringLiteral("abc\u00e2\u0082") },
        { "an overlong sequence", "\xc0\xaf", QStringLiteral("\u00c0\u00af") },
        { "an encoded surrogate", "\xed\xa0\x80", QStringLiteral("\u00ed\u00a0\u0080") },
        { "a byte-order mark before Latin-1 stays as its three bytes", "\xef\xbb\xbf\xe9",
            QStringLiteral("\u00ef\u00bb\u00bf\u00e9") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodedText(c.bytes), c.text);
    }
}

} // namespace
} // namespace tessary::update
