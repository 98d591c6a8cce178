#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace tessary::test {

// The words of an area that carry the red spell-check underline, in text order, read from the
// formats of its paragraphs' layouts.
QStringList SpellingMarks(const QPlainTextEdit& edit);

} // namespace tessary::test
