/*
 * Picks out the spans of a text that a spelling check looks at. The text is read one code point at
 * a time, with a surrogate pair taken as one, and each point is sorted into letter, digit,
 * apostrophe or other. Letters and digits build up a run, an apostrophe carries the run on only
 * when it sits between two letters, anything else ends it, and a run that holds a digit is
 * dropped.
 */
#include "platform/spell/words.h"

#include <QChar>

namespace platform {

namespace {

enum class Kind { Other, Letter, Number, Apostrophe };

struct CodePoint {
    char32_t value;
    qsizetype size;
};

CodePoint At(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    // A high surrogate without a following low one is read as a single unit.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text[i + 1]), 2 };
    return { c.unicode(), 1 };
}

Kind KindOf(char32_t c)
{
    if (c == u'\'' || c == u'\u2019')
        return Kind::Apostrophe;
    // Combining marks count as letters so that an accented letter stays inside its word.
    if (QChar::isLetter(c) || QChar::isMark(c))
        return Kind::Letter;
    if (QChar::isNumber(c))
        return Kind::Number;
    return Kind::Other;
}

} // namespace

std::vector<WordSpan> WordsToCheck(QStringView text)
{
    std::vector<WordSpan> words;
    // The run being read: where it starts (-1 outside a run), where its last letter or digit
    // ends, and whether it holds a digit.
    qsizetype start = -1, end = 0;
    bool number = false;
    Kind previous = Kind::Other;
    // The span stops at the last letter or digit, so an apostrophe that ends a run is left outside
    // it.
    const auto endRun = [&] {
        if (start >= 0 && !number)
            words.push_back({ start, end - start });
        start = -1;
        number = false;
    };
    for (qsizetype i = 0; i < text.size();) {
        const CodePoint c = At(text, i);
        const Kind kind = KindOf(c.value);
        if (kind == Kind::Letter || kind == Kind::Number) {
            if (start < 0)
                start = i;
            // One digit is enough to drop the whole run: "abc123" gives no span.
            number |= kind == Kind::Number;
            end = i + c.size;
        } else if (!(kind == Kind::Apostrophe && previous == Kind::Letter
                       && i + c.size < text.size()
                       && KindOf(At(text, i + c.size).value) == Kind::Letter)) {
            // "can't" stays one span {0, 5}, because its apostrophe has a letter on each side; in
            // "dogs'" the apostrophe has nothing after it, so the span is {0, 4}.
            endRun();
        }
        previous = kind;
        i += c.size;
    }
    // Closes a run that reaches the end of the text.
    endRun();
    return words;
}

} // namespace platform
