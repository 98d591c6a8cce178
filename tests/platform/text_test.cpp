// The text functions: code points counted from 1, case-insensitive matching, number rendering.

#include "platform/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace tessary::test {
namespace {

// U+1F600 needs two UTF-16 units; "é" is the single code point U+00E9.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");
// The precomposed letter is one code point and one UTF-16 unit but two UTF-8 bytes, so it tells
// code points apart from bytes. kSmile tells them apart from UTF-16 units.
const QString kEacute = QString::fromUtf8("\xC3\xA9");

// Builds the QString explicitly from UTF-8 bytes, for literals written as byte escapes.
QString U8(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(Text, LenCountsCodePoints)
{
    // Len counts code points, not UTF-16 units. For example, "a" + kSmile + "b" + kEacute is five
    // UTF-16 units, because kSmile takes two, but it counts as 4.
    const struct {
        QString text;
        int len;
    } cases[] = {
        { "", 0 },
        { "abc", 3 },
        { kEacute, 1 },
        { kSmile, 1 },
        { "a" + kSmile + "b" + kEacute, 4 },
        { kSmile + kSmile + kSmile, 3 },
        // A base letter and a combining accent are two code points.
        { U8("e\xCC\x81"), 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::Len(c.text), c.len);
    }
}

TEST(Text, MidTakesCodePointsFromOne)
{
    // The code point positions are a=1, smile=2, b=3, é=4, c=5. From "b" onward each UTF-16 index
    // is one past the code point position, which is what the cases test against.
    const QString text = "a" + kSmile + "b" + kEacute + "c"; // 5 code points
    // A negative length takes the rest of the text. A length past the end is cut short, so (5, 10)
    // gives "c". A start past the last code point gives an empty string, and a start at or below 0
    // counts as 1.
    const struct {
        int start, length;
        QString expected;
    } cases[] = {
        { 1, 1, "a" },
        { 2, 1, kSmile },
        { 2, 2, kSmile + "b" },
        { 3, -1, "b" + kEacute + "c" },
        { 4, 1, kEacute },
        { 5, 10, "c" },
        { 6, 1, "" },
        { 1, 0, "" },
        { 0, 2, "a" + kSmile }, // a start before the first counts as 1
        { -3, -1, text },
        { 1, -1, text },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        EXPECT_EQ(platform::Mid(text, c.start, c.length), c.expected);
    }
    // The two-argument Mid gives the same result as a length of -1.
    EXPECT_EQ(platform::Mid(text, 2), kSmile + "b" + kEacute + "c");
}

TEST(Text, InStrFindsCodePointPositionsIgnoringCase)
{
    // The code point positions are smile=1, M=2, e=3, é=4, t=5, smile=6, m=7, e=8, a=9, t=10.
    // Starting at 3 skips the "Me" at 2 and finds the "me" at 7. Starting at 10 still finds the
    // last "t", while 11 lies past the end and gives 0.
    const QString text = kSmile + "Me" + kEacute + "t" + kSmile + "meat";
    const struct {
        int start;
        QString text, part;
        int expected;
    } cases[] = {
        { 1, text, "me", 2 },
        { 0, text, "me", 2 }, // 0 counts as 1
        { -5, text, "me", 2 },
        { 3, text, "me", 7 },
        { 1, text, "ME", 2 },
        { 1, text, kEacute, 4 },
        { 1, text, U8("\xC3\x89"), 4 }, // "É" finds "é"
        { 1, text, kSmile, 1 },
        { 2, text, kSmile, 6 },
        { 1, text, "EAT", 8 },
        { 1, text, "x", 0 },
        { 11, text, "t", 0 }, // beyond the end
        { 10, text, "t", 10 },
        { 1, "", "a", 0 },
        { 1, "abc", "abcd", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.start << " " << c.text.toStdString() << " / " << c.part.toStdString());
        EXPECT_EQ(platform::InStr(c.start, c.text, c.part), c.expected);
    }
    // With no start argument the search begins at the first code point. Matching ignores case, so
    // "T" finds the "t" at 5.
    EXPECT_EQ(platform::InStr(text, u"T"), 5);
    EXPECT_EQ(platform::InStr(text, u"q"), 0);
}

TEST(Text, NthFieldCountsFromOneAndIsEmptyBeyondTheLast)
{
    // An empty field between two separators still counts as a field. A text with no separator is
    // its own first field. A separator may be several characters long, or a single code point made
    // of two UTF-16 units.
    const struct {
        QString text, separator;
        int n;
        QString expected;
    } cases[] = {
        { "a,b,c", ",", 1, "a" },
        { "a,b,c", ",", 2, "b" },
        { "a,b,c", ",", 3, "c" },
        { "a,b,c", ",", 4, "" },
        { "a,b,c", ",", 0, "" },
        { "a,,c", ",", 2, "" },
        { "a,,c", ",", 3, "c" },
        { "abc", ",", 1, "abc" },
        { "abc", ",", 2, "" },
        { "", ",", 1, "" },
        { "one--two--three", "--", 3, "three" },
        { "x" + kSmile + kEacute + kSmile + "y", kSmile, 2, kEacute },
        { "x" + kSmile + kEacute + kSmile + "y", kSmile, 3, "y" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.text.toStdString() << " [" << c.separator.toStdString() << "] " << c.n);
        EXPECT_EQ(platform::NthField(c.text, c.separator, c.n), c.expected);
    }
}

TEST(Text, ValTakesTheLeadingNumberElseZero)
{
    // Leading spaces are skipped, and parsing stops at the first character that cannot continue a
    // number. For example, "1.4.0" gives 1.4 and "1,000" gives 1. Unlike strtod, "inf" and "nan"
    // give 0, and so does a lone "-".
    const struct {
        QString text;
        double expected;
    } cases[] = {
        { "42", 42 },
        { "12abc", 12 },
        { "  3.5  ", 3.5 },
        { "-7", -7 },
        { ".25", 0.25 },
        { "1e3", 1000 },
        { "1.4.0", 1.4 },
        { "1,000", 1 },
        { "abc", 0 },
        { "", 0 },
        { "-", 0 },
        { kSmile + "5", 0 },
        { "inf", 0 },
        { "nan", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(platform::Val(c.text), c.expected);
    }
}

// The application runs with the user's locale, whose decimal mark may be a comma; numbers in
// text (versions, counts) still use a point.
TEST(Text, ValIgnoresTheLocaleDecimalMark)
{
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocales[] = { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8" };
    const char* found = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const double point = platform::Val(u"3.5");
    const double version = platform::Val(u"1.25 beta");
    // The locale is restored before the checks, so later tests in this process run with the
    // numeric locale they started with.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_DOUBLE_EQ(point, 3.5) << found;
    EXPECT_DOUBLE_EQ(version, 1.25) << found;
}

TEST(Text, StrAndFormatRenderNumbers)
{
    EXPECT_EQ(platform::Str(0), u"0");
    EXPECT_EQ(platform::Str(-42), u"-42");
    EXPECT_EQ(platform::Str(48717), u"48717");
    // An int64 maximum cannot pass through a double unchanged: the nearest double is
    // 9223372036854775808. This case therefore fails if Str converts the number to a double on the
    // way.
    EXPECT_EQ(platform::Str(std::numeric_limits<std::int64_t>::max()), u"9223372036854775807");

    // In "###,###,###" a comma groups the digits by three from the right. Zero still renders as
    // "0" although the pattern has only '#'. A minus sign comes before the first group. "#" alone
    // renders without grouping.
    const struct {
        double number;
        const char* spec;
        QString expected;
    } cases[] = {
        { 48717, "###,###,###", "48,717" },
        { 1000000, "###,###,###", "1,000,000" },
        { 0, "###,###,###", "0" },
        { 7, "###,###,###", "7" },
        { 999, "###,###,###", "999" },
        { 1000, "###,###,###", "1,000" },
        { 123456789, "###,###,###", "123,456,789" },
        { -1234, "###,###,###", "-1,234" },
        { 48717, "#", "48717" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.spec);
        EXPECT_EQ(platform::Format(c.number, QString::fromLatin1(c.spec)), c.expected);
    }
}

TEST(Text, EqualityAndOrderIgnoreLetterCase)
{
    // Each pair is checked in both directions, so equality must be symmetric and the compare
    // antisymmetric.
    const struct {
        QString a, b;
        int order; // sign of TextCompare
    } cases[] = {
        { "ME?T", "me?t", 0 },
        { "Meat", "mEAT", 0 },
        { kEacute, U8("\xC3\x89"), 0 },
        { "apple", "Banana", -1 },
        { "Zebra", "apple", 1 },
        { "meat", "meats", -1 },
        { "", "", 0 },
        { "", "a", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toStdString() + " / " + c.b.toStdString());
        EXPECT_EQ(platform::TextEquals(c.a, c.b), c.order == 0);
        EXPECT_EQ(platform::TextEquals(c.b, c.a), c.order == 0);
        const int order = platform::TextCompare(c.a, c.b);
        // Only the sign is compared, because TextCompare may return any magnitude. A shorter text
        // that is a prefix of a longer one sorts first, as "meat" before "meats" shows.
        EXPECT_EQ((order > 0) - (order < 0), c.order);
        const int reverse = platform::TextCompare(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.order);
    }
    // FoldChar maps single code points: capitals go to lower case, and a character with no case,
    // such as '?', is returned unchanged.
    EXPECT_EQ(platform::FoldChar(U'M'), U'm');
    EXPECT_EQ(platform::FoldChar(U'\u00C9'), U'\u00E9');
    EXPECT_EQ(platform::FoldChar(U'?'), U'?');
}

TEST(Text, EqualityIsTheFoldedCompareAndItsKeySeparatesOnlyUnequalTexts)
{
    const struct {
        const char* name;
        QString a, b;
        bool equal;
    } cases[] = {
        { "case at every letter", "meat", "MEAT", true },
        { "last letter differs", "meat", "meaT!", false },
        { "same letters, other length", "meat", "meats", false },
        { "ASCII a case step apart but no letters", "@", "`", false },
        { "brackets a case step apart", "[x", "{x", false },
        { "Kelvin sign", "K", U8("\xE2\x84\xAA"), true },
        { "long s", "s", U8("\xC5\xBF"), true },
        { "accented capital",
            U8("\xC3\x89"
               "clair"),
            U8("\xC3\xA9"
               "CLAIR"),
            true },
        { "final sigma", U8("\xCE\xA3"), U8("\xCF\x82"), true },
        { "sharp s is not two letters", U8("\xC3\x9F"), "ss", false },
        { "dotted capital I", "i", U8("\xC4\xB0"), false },
        // U+10400 and U+10428: one letter in two cases, each two UTF-16 units.
        { "beyond the basic plane", U8("a\xF0\x90\x90\x80"), U8("A\xF0\x90\x90\xA8"), true },
        { "beyond the basic plane, other letters", U8("\xF0\x90\x90\x80"), U8("\xF0\x90\x90\x81"),
            false },
        { "empty", "", "", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::TextEquals(c.a, c.b), c.equal);
        EXPECT_EQ(platform::TextEquals(c.b, c.a), c.equal);
        // The same answer as the order the list sorts by.
        EXPECT_EQ(platform::TextCompare(c.a, c.b) == 0, c.equal);
        // The key is checked only for equal pairs, since equal texts must share a key. Unequal
        // texts may collide, which is why the checks after the loop test only a few common words.
        if (c.equal) {
            EXPECT_EQ(platform::TextEqualsKey(c.a), platform::TextEqualsKey(c.b));
        }
    }
    // What the key is for: most unequal words differ in it.
    EXPECT_NE(platform::TextEqualsKey(u"meat"), platform::TextEqualsKey(u"beat"));
    EXPECT_NE(platform::TextEqualsKey(u"meat"), platform::TextEqualsKey(u"meats"));
}

} // namespace
} // namespace tessary::test
