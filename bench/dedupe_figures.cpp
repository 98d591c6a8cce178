#include "bench/event_gaps.h"
#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QString>

namespace tessary::bench {

namespace {

constexpr int kDedupeRuns = 5;
constexpr int kBaselineRuns = 3;
constexpr int kDevTestRuns = 101;
// The baseline takes seconds over all rows: it runs over every tenth row and is scaled up by the
// number of comparisons.
constexpr int kBaselineRowStep = 10;

// The baseline: the plain double loop that compares every row with every row before it, a
// length test first and then Qt's case-insensitive compare, and reads the clock every 32 passes
// as a responsive loop must. Returns the milliseconds scaled to all rows.
double PlainDoubleLoopMs(const std::vector<QString>& words)
{
    const auto interval = std::chrono::milliseconds(5);
    const qsizetype n = qsizetype(words.size());
    long long compared = 0, equal = 0, clockRuns = 0;
    unsigned countdown = 32;
    Clock::time_point last = Clock::now();
    const double ms = TimeMs([&] {
        for (qsizetype i = n - 1; i >= 1; i -= kBaselineRowStep) {
            const QString& word = words[size_t(i)];
            for (qsizetype j = i - 1; j >= 0; --j) {
                const QString& other = words[size_t(j)];
                if (word.size() == other.size() && word.compare(other, Qt::CaseInsensitive) == 0)
                    ++equal;
                if (--countdown == 0) {
                    countdown = 32;
                    const Clock::time_point now = Clock::now();
                    if (now - last >= interval) {
                        last = now;
                        ++clockRuns;
                    }
                }
            }
            compared += i;
        }
    });
    Check(equal == 0 && clockRuns > 0, "the baseline found repeated words in the default set");
    const double all = double(n) * double(n - 1) / 2;
    return ms * all / double(compared);
}

} // namespace

void DedupeFigures(const Report& report, Corpus& corpus)
{
    std::vector<QString> words;
    for (const std::string& word : corpus.DefaultWords())
        words.push_back(QString::fromStdString(word));

    std::vector<double> dedupeMs, gapMs, baselineMs, devTestMs;
    RunSession(corpus.DefaultFile(), [&] {
        const platform::Ref<wordlist::Maintenance> window = ShowWordList(Corpus::kDefaultCount);
        const platform::Ref<platform::Listbox> list = window->Wordwell();

        if (report.Wants("devtest_default_ms")) {
            Module1::P = 7;
            for (int i = 0; i < kDevTestRuns; ++i) {
                const double ms = TimeMs([&] {
                    window->DevTest()->Push();
                    RunPendingEvents();
                });
                Check(Module1::P == 7, "the developer test found a pair in the default set");
                if (i > 0)
                    devTestMs.push_back(ms);
            }
        }

        if (!report.WantsAny({ "dedupe_default_ms", "dedupe_max_event_gap_ms",
                "dedupe_baseline_scaled_ms", "dedupe_default_ratio" }))
            return;
        // Each removal sorts the list the other way round and finds nothing to remove; the
        // baseline runs between them, so that both meet the same moments of the machine.
        for (int i = 0; i < kDedupeRuns; ++i) {
            EventGaps gaps;
            dedupeMs.push_back(TimeMs([&] {
                gaps.Mark();
                window->AddFile()->Push();
                gaps.Mark();
                gaps.Stop();
                RunPendingEvents();
            }));
            gapMs.push_back(gaps.LongestMs());
            const QString& first = words[i % 2 == 0 ? words.size() - 1 : 0];
            Check(list->ListCount() == Corpus::kDefaultCount
                    && Module1::NoWords == Corpus::kDefaultCount && list->Cell(0, 0) == first
                    && window->Count()->Text().isEmpty() && !window->Warning()->Visible(),
                "the removal did not leave the default set in the order of a header click");
            if (i < kBaselineRuns)
                baselineMs.push_back(PlainDoubleLoopMs(words));
        }
    });

    if (!devTestMs.empty())
        report.Line("devtest_default_ms", Median(devTestMs), "ms");
    if (dedupeMs.empty())
        return;
    report.Line("dedupe_default_ms", Median(dedupeMs), "ms");
    report.Line("dedupe_max_event_gap_ms", Median(gapMs), "ms");
    report.Line("dedupe_baseline_scaled_ms", Median(baselineMs), "ms");
    report.Line("dedupe_default_ratio", Median(dedupeMs) / Median(baselineMs), "x");
}

} // namespace tessary::bench
