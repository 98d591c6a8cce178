/*
 * Collects, in document order, the text of each block range laid out with a red spell-check
 * underline, so a test can check which words are marked as misspelled.
 */
#include "tests/support/spelling_marks.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace tessary::test {

QStringList SpellingMarks(const QPlainTextEdit& edit)
{
    QStringList words;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                && range.format.underlineColor() == QColor(Qt::red))
                words << block.text().mid(range.start, range.length);
    return words;
}

} // namespace tessary::test
