#pragma once

#include <QStringView>

#include <vector>

namespace platform {

// Where a word lies in a text, in UTF-16 units.
struct WordSpan {
    qsizetype start = 0, length = 0;
};

// The words of a text that a spelling check looks at: runs of letters (with their combining
// marks) and apostrophes between two letters. A run that holds a digit ("2024", "abc123") is a
// number or a code, not a word, and is left out.
std::vector<WordSpan> WordsToCheck(QStringView text);

} // namespace platform
