#include "platform/background.h"
#include "platform/text.h"
#include "search/window1.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <vector>

namespace tessary::search {

using platform::Ref;

namespace {

// A text's characters as code points, the unit in which patterns and words are compared.
std::vector<char32_t> CodePoints(QStringView text)
{
    std::vector<char32_t> points;
    points.reserve(size_t(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        char32_t c = text[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[k], text[k + 1]);
            ++k;
        }
        points.push_back(c);
    }
    return points;
}

} // namespace

void Window1::SearchForWord()
{
    const QString s = TryThis()->Text();
    const int n = platform::Len(s);
    const std::vector<char32_t> pattern = CodePoints(s);

    std::int32_t i = Module1::P;
    while (i <= Maintenance()->Wordwell()->ListCount() - 1) {
        const Ref<platform::Listbox> words = Maintenance()->Wordwell();
        bool fits = words->CellLength(i) == n;
        // A copy only of a word whose length fits: the list may change at the background-task
        // points between its letters.
        const QString t = fits ? words->Cell(i, 0) : QString();
        if (fits) {
            const bool plain = t.size() == n;
            std::vector<char32_t> wordPoints;
            if (!plain)
                wordPoints = CodePoints(t);
            for (int j = 0; j < n; ++j) {
                const char32_t p = pattern[size_t(j)];
                if (p != U'?' && p != U'/') {
                    const char32_t w = plain ? t[j].unicode() : wordPoints[size_t(j)];
                    if (platform::FoldChar(p) != platform::FoldChar(w)) {
                        fits = false;
                        break;
                    }
                }
                platform::BackgroundTaskPoint();
            }
        }
        if (fits) {
            MyList()->AddRow(t);
            Module1::P = i + 1;
            i = Module1::P;
            continue;
        }
        platform::BackgroundTaskPoint();
        ++i;
    }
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
