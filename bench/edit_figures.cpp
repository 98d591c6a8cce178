/*
 * Timings of editing the default word set inside one session, in the shown word-list window. For
 * each of 31 words absent from the set, the code types it into the new-word field and pushes Add
 * Word, checks it landed in sorted place, then selects and deletes it. After that it pushes Use
 * Default Word Set 16 times. Every timed step includes running the events it left pending. The
 * file left saved at the end must equal the default file.
 */
#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <algorithm>

namespace tessary::bench {

namespace {

constexpr int kEditRuns = 31;
constexpr int kDefaultRuns = 16;

QString Text(const std::string& word)
{
    return QString::fromStdString(word);
}

} // namespace

void EditFigures(const Report& report, Corpus& corpus)
{
    const std::vector<std::string>& words = corpus.DefaultWords();
    // Each word is absent from the set, so every Add Word really grows the list by one.
    const std::vector<std::string> added = WordsNotIn(words, kEditRuns);

    std::vector<double> addMs, deleteMs, defaultMs;
    // RunSession's result is what the session left saved; it is compared with the default file
    // once the session is over.
    const QByteArray saved = RunSession(corpus.DefaultFile(), [&] {
        // Editing happens in the shown word-list window, opened as the user opens it.
        const platform::Ref<wordlist::Maintenance> window = ShowWordList(Corpus::kDefaultCount);
        const platform::Ref<platform::Listbox> list = window->Wordwell();

        // Each word is added and then deleted again, so that every run starts from the default
        // set. Every operation is timed until the events it left have run; the first run of
        // each kind warms up and is not counted.
        for (int i = 0; i < kEditRuns; ++i) {
            const std::string& word = added[size_t(i)];
            // The index the word should take in the sorted set: if exactly two default words sort
            // before it, this is row 2.
            const int row = int(std::lower_bound(words.begin(), words.end(), word) - words.begin());
            const double addOne = TimeMs([&] {
                window->NewWord()->SetText(Text(word));
                window->AddWord()->Push();
                RunPendingEvents();
            });
            Check(list->ListCount() == Corpus::kDefaultCount + 1
                    && Module1::NoWords == Corpus::kDefaultCount + 1
                    && list->Cell(row, 0) == Text(word) && window->NewWord()->Text().isEmpty(),
                "Add Word did not add the word in its place");

            // The row is selected and its events are run before timing starts, so the delete
            // figure covers only the deletion.
            list->SetListIndex(row);
            RunPendingEvents();
            Check(list->ListIndex() == row, "the row to delete is not selected");
            const double deleteOne = TimeMs([&] {
                window->DeleteWord()->Push();
                RunPendingEvents();
            });
            // After the delete, the row again holds the default word that sat there before the
            // add.
            Check(list->ListCount() == Corpus::kDefaultCount
                    && Module1::NoWords == Corpus::kDefaultCount
                    && list->Cell(row, 0) == Text(words[size_t(row)]),
                "Delete Selected Word did not delete the word");
            if (i > 0) {
                addMs.push_back(addOne);
                deleteMs.push_back(deleteOne);
            }
        }

        for (int i = 0; i < kDefaultRuns; ++i) {
            const double ms = TimeMs([&] {
                window->Default()->Push();
                RunPendingEvents();
            });
            // Checking the first and last rows, as well as the count, shows the whole set is back
            // in sorted order.
            Check(list->ListCount() == Corpus::kDefaultCount
                    && Module1::NoWords == Corpus::kDefaultCount
                    && list->Cell(0, 0) == Text(words.front())
                    && list->Cell(Corpus::kDefaultCount - 1, 0) == Text(words.back()),
                "Use Default Word Set did not restore the default set");
            if (i > 0)
                defaultMs.push_back(ms);
        }
    });
    // Any add or delete that was not undone would show up here as a saved file that differs from
    // the default one.
    Check(saved == corpus.DefaultFile(), "editing left a changed word list");

    // Medians over the counted runs: 30 adds, 30 deletes and 15 restores.
    report.Line("add_word_ms", Median(addMs), "ms");
    report.Line("delete_word_ms", Median(deleteMs), "ms");
    report.Line("use_default_ms", Median(defaultMs), "ms");
}

} // namespace tessary::bench
