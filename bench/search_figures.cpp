#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/plain_scan.h"
#include "bench/scratch.h"
#include "bench/search_results.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "search/window1.h"
#include "wordlist/maintenance.h"

namespace tessary::bench {

namespace {

constexpr int kMeetRuns = 101;
constexpr int kWildRuns = 31;
constexpr int kSevenLetterWords = 7994;

} // namespace

void SearchFigures(const Report& report, Corpus& corpus)
{
    const std::vector<std::string>& words = corpus.DefaultWords();
    std::vector<const std::string*> meetHits, wildHits, hits;
    PlainScan(words, "me?t", meetHits);
    PlainScan(words, "???????", wildHits);
    Check(int(wildHits.size()) == kSevenLetterWords, "the default set changed");

    std::vector<double> meetMs, wildMs, scanMs;
    const QByteArray saved = RunSession(corpus.DefaultFile(), [&] {
        Check(Maintenance()->Wordwell()->ListCount() == Corpus::kDefaultCount,
            "the default set did not load");
        const platform::Ref<search::Window1> window = Window1();
        // A search ends when the user sees its rows: the time includes the events that it left
        // for the result list's view. The first run of each kind warms up and is not counted.
        const auto search = [&](std::vector<double>& samples, int i) {
            const double ms = TimeMs([&] {
                window->Start()->Push();
                RunPendingEvents();
            });
            if (i > 0)
                samples.push_back(ms);
        };

        window->TryThis()->SetText(QStringLiteral("me?t"));
        RunPendingEvents();
        for (int i = 0; i < kMeetRuns; ++i) {
            search(meetMs, i);
            CheckSearchResults(*window->MyList(), meetHits);
            // The baseline beside it, so that both meet the same moments of the machine.
            const double ms = TimeMs([&] { PlainScan(words, "me?t", hits); });
            if (i > 0)
                scanMs.push_back(ms);
            Check(hits == meetHits, "the plain scan went wrong");
        }

        window->TryThis()->SetText(QStringLiteral("???????"));
        RunPendingEvents();
        for (int i = 0; i < kWildRuns; ++i) {
            search(wildMs, i);
            if (i == 0)
                CheckSearchResults(*window->MyList(), wildHits);
            Check(window->MyList()->ListCount() == kSevenLetterWords + 1,
                "\"???????\" did not list every seven-letter word");
        }
    });
    Check(saved == corpus.DefaultFile(), "searching changed the saved word list");

    report.Line("search_meet_ms", Median(meetMs), "ms");
    report.Line("search_7wild_ms", Median(wildMs), "ms");
    report.Line("scan_baseline_ms", Median(scanMs), "ms");
    report.Line("search_meet_ratio", Median(meetMs) / Median(scanMs), "x");
}

} // namespace tessary::bench
