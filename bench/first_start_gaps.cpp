#include "bench/event_gaps.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "wordlist/maintenance.h"

namespace tessary::bench {

namespace {
constexpr int kFirstStartRuns = 5;
}

double FirstStartGapMs(Corpus& corpus)
{
    std::vector<double> longest;
    for (int i = 0; i < kFirstStartRuns; ++i) {
        // From before start-up until the loop is idle: the copy into the word list and its save
        // are what runs events at background-task points in that time.
        EventGaps gaps;
        // Start-up begins and ends with the loop free: both edges count, so a copy that runs
        // no events at all counts whole.
        gaps.Mark();
        const QByteArray saved = RunSession(std::nullopt, [&] {
            gaps.Mark();
            gaps.Stop();
            Check(Maintenance()->Wordwell()->ListCount() == Corpus::kDefaultCount,
                "a first start did not copy the default set");
        });
        Check(saved == corpus.DefaultFile(), "a first start did not save the default set");
        longest.push_back(gaps.LongestMs());
    }
    return Median(longest);
}

} // namespace tessary::bench
