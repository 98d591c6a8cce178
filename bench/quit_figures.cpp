/*
 * Times quitting a session started with a given dictionary and checks that the quit saved the file
 * unchanged. The bare quit, on an empty word list, is measured once per process and cached.
 * QuitSaveFigure and MillionFigures subtract it, leaving what writing the words costs.
 */
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "platform/runtime.h"
#include "wordlist/maintenance.h"

namespace tessary::bench {

namespace {

constexpr int kQuitRuns = 11;

// The time of the quit of one run started with `dictionary`, checked to save it unchanged.
double QuitMs(const QByteArray& dictionary, int words)
{
    double ms = 0;
    const QByteArray saved = RunSession(dictionary, [&] {
        Check(Maintenance()->Wordwell()->ListCount() == words, "the word list did not load");
        ms = TimeMs([] { platform::Quit(0); });
    });
    Check(saved == dictionary, "quitting did not save the word list");
    return ms;
}

} // namespace

double BareQuitMs()
{
    // A function-local static: the eleven bare sessions run only on the first call, and every
    // later call returns the cached median.
    static const double bare = [] {
        std::vector<double> samples;
        for (int i = 0; i < kQuitRuns; ++i)
            samples.push_back(QuitMs({}, 0));
        return Median(samples);
    }();
    return bare;
}

void QuitSaveFigure(const Report& report, Corpus& corpus)
{
    std::vector<double> samples;
    for (int i = 0; i < kQuitRuns; ++i)
        samples.push_back(QuitMs(corpus.DefaultFile(), Corpus::kDefaultCount));
    report.Line("quit_save_ms", Median(samples) - BareQuitMs(), "ms");
}

} // namespace tessary::bench
