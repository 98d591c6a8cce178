/*
 * Measures search, adding a word and quitting on the million-word list over five sessions. Each
 * session loads the million-word file once, runs two searches and two adds, and then quits with
 * the quit timed. Each add is undone untimed, so the quit saves the list it loaded, and the saved
 * bytes are checked against the file. Searches and the quit also record their longest event gap.
 * The quit figure subtracts the bare quit, and the gap figure takes the larger of a first start's
 * gap and the save gap.
 */
#include "bench/event_gaps.h"
#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/plain_scan.h"
#include "bench/scratch.h"
#include "bench/search_results.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "platform/runtime.h"
#include "search/window1.h"
#include "wordlist/maintenance.h"

#include <algorithm>

namespace tessary::bench {

namespace {

// Every run loads a million words first, so each one measures several things.
constexpr int kMillionRuns = 5;
// Searches and adds per session; with five sessions this needs ten words that are not yet in the
// list.
constexpr int kPerRun = 2;

} // namespace

void MillionFigures(const Report& report, Corpus& corpus)
{
    const std::vector<std::string>& words = corpus.MillionWords();
    std::vector<const std::string*> hits;
    // The baseline hits for "me?t", against which each timed search's result list is checked.
    PlainScan(words, "me?t", hits);
    Check(!hits.empty(), "the generated words hold no match for \"me?t\"");
    // One entry per add, indexed by run * kPerRun + i: run 3 with i 1 takes added[7], so no two
    // adds share a word.
    const std::vector<std::string> added = WordsNotIn(words, kMillionRuns * kPerRun);

    std::vector<double> searchMs, searchGapMs, addMs, quitMs, saveGapMs;
    for (int run = 0; run < kMillionRuns; ++run) {
        const QByteArray saved = RunSession(corpus.MillionFile(), [&] {
            const platform::Ref<platform::Listbox> list = Maintenance()->Wordwell();
            Check(list->ListCount() == Corpus::kMillion, "the million words did not load");

            const platform::Ref<search::Window1> window = Window1();
            window->TryThis()->SetText(QStringLiteral("me?t"));
            // Lets the text change settle before the first timed click, so no search time includes
            // it.
            RunPendingEvents();
            for (int i = 0; i < kPerRun; ++i) {
                // The search's edges count as runs of events: the loop was free before the
                // click and is free again after it.
                EventGaps gaps;
                searchMs.push_back(TimeMs([&] {
                    gaps.Mark();
                    window->Start()->Push();
                    gaps.Mark();
                    gaps.Stop();
                    RunPendingEvents();
                }));
                searchGapMs.push_back(gaps.LongestMs());
                CheckSearchResults(*window->MyList(), hits);
            }

            const platform::Ref<wordlist::Maintenance> wordList = ShowWordList(Corpus::kMillion);
            for (int i = 0; i < kPerRun; ++i) {
                const std::string& word = added[size_t(run * kPerRun + i)];
                // The row is found by binary search in the corpus words, taken as sorted; the
                // Check after the add confirms the list shows the word at exactly that row.
                const int row
                    = int(std::lower_bound(words.begin(), words.end(), word) - words.begin());
                addMs.push_back(TimeMs([&] {
                    wordList->NewWord()->SetText(QString::fromStdString(word));
                    wordList->AddWord()->Push();
                    RunPendingEvents();
                }));
                Check(list->ListCount() == Corpus::kMillion + 1
                        && list->Cell(row, 0) == QString::fromStdString(word),
                    "Add Word did not add the word in its place");
                // Deleted again, untimed, so that the run saves the list it loaded.
                list->SetListIndex(row);
                wordList->DeleteWord()->Push();
                RunPendingEvents();
                Check(list->ListCount() == Corpus::kMillion, "Delete Selected Word failed");
            }

            EventGaps gaps;
            // Only the quit is timed; marks before and after count its edges as runs of events, as
            // for the search.
            quitMs.push_back(TimeMs([&] {
                gaps.Mark();
                platform::Quit(0);
                gaps.Mark();
            }));
            saveGapMs.push_back(gaps.LongestMs());
        });
        Check(saved == corpus.MillionFile(), "quitting did not save the million words");
    }

    report.Line("search_1m_ms", Median(searchMs), "ms");
    report.Line("search_max_event_gap_ms", Median(searchGapMs), "ms");
    report.Line("add_word_1m_ms", Median(addMs), "ms");
    // Asked first because BareQuitMs and FirstStartGapMs start sessions of their own; Line alone
    // would only skip the printing, not that work.
    if (report.Wants("quit_save_1m_ms"))
        report.Line("quit_save_1m_ms", Median(quitMs) - BareQuitMs(), "ms");
    if (report.Wants("max_event_gap_ms"))
        report.Line("max_event_gap_ms", std::max(FirstStartGapMs(corpus), Median(saveGapMs)), "ms");
}

} // namespace tessary::bench
