/*
 * Lists the words of the Maintenance window's word list that fit the pattern typed in TryThis,
 * adding each to MyList and ending with a closing row. A ? or / in the pattern fits any one
 * character; every other character must equal the word's character after both go through FoldChar.
 * Start clears the results and sets the resume row Module1::P to 0 before searching, and each
 * match moves Module1::P past its row. Any edit of the pattern clears the results.
 */
#include "platform/background.h"
#include "platform/text.h"
#include "search/window1.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QList>

namespace tessary::search {

using platform::Ref;

void Window1::SearchForWord()
{
    const QString s = TryThis()->Text();
    const int n = platform::Len(s);
    // Folded once: the wildcards fold to themselves, and each letter is compared folded.
    QList<uint> pattern = s.toUcs4();
    // The pattern is folded here once, so each word character needs only one FoldChar call in the
    // inner loop.
    for (uint& c : pattern)
        c = platform::FoldChar(c);

    std::int32_t i = Module1::P;
    // The count is read again on every pass, because rows can be added or removed at the
    // BackgroundTaskPoint calls inside the loop.
    while (i <= Maintenance()->Wordwell()->ListCount() - 1) {
        const Ref<platform::Listbox> words = Maintenance()->Wordwell();
        bool fits = words->CellLength(i) == n;
        // A copy only of a word whose length fits: the list may change at the background-task
        // points between its letters.
        const QString t = fits ? words->Cell(i, 0) : QString();
        if (fits) {
            // When the UTF-16 size equals n, no character needs a surrogate pair, so t[j] is read
            // directly and the conversion to code points is skipped.
            const bool plain = t.size() == n;
            const QList<uint> wordPoints = plain ? QList<uint>() : t.toUcs4();
            for (int j = 0; j < n; ++j) {
                const char32_t p = pattern[j];
                // Wildcards skip the comparison: for example, me?t fits melt because m, e and t
                // match and the ? stands for l.
                if (p != U'?' && p != U'/') {
                    const char32_t w = plain ? t[j].unicode() : wordPoints[j];
                    if (p != platform::FoldChar(w)) {
                        fits = false;
                        break;
                    }
                }
                platform::BackgroundTaskPoint();
            }
        }
        if (fits) {
            MyList()->AddRow(t);
            // A match both moves i to the next row and records that row in Module1::P, so P always
            // names the first row not yet searched.
            Module1::P = i + 1;
            i = Module1::P;
            continue;
        }
        platform::BackgroundTaskPoint();
        ++i;
    }
    // This row is added after every search, even when nothing matched.
    MyList()->AddRow(QStringLiteral("That's all folks!"));
}

void Window1::Start_Action(platform::PushButton&)
{
    MyList()->DeleteAllRows();
    Module1::P = 0;
    SearchForWord();
}

void Window1::TryThis_TextChange(platform::TextField&)
{
    MyList()->DeleteAllRows();
}

void Window1::MyList_Open(platform::Listbox&)
{
    MyList()->SetColumnAlignment(0, 2);
}

} // namespace tessary::search
