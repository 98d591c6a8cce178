/*
 * Measures start-up time and peak memory of the application as separate child processes, and
 * reports medians and ratios against a bare Qt start and hand-written Qt windows. Each TimedRun
 * holds one kind of child's arguments and collects the time and peak memory that TimeChild
 * reports. RunRotation interleaves all kinds round by round. StartupFigures prepares preferences
 * folders with an empty, a default and a missing dictionary file. It builds only the kinds the
 * report asks for, or that a wanted ratio divides by, and prints their figures. A second pass over
 * the million-word file runs only when one of its figures is wanted.
 */
#include "bench/child_process.h"
#include "bench/figures.h"
#include "bench/scratch.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <span>

namespace tessary::bench {

namespace {

// RunRotation's loop includes both ends, so each kind runs 49 times and keeps 48 samples once
// round 0 is dropped.
constexpr int kRounds = 48;
// The million-word kinds run 9 times each and keep 8 samples.
constexpr int kMillionRounds = 8;

// One kind of timed process. Round 0 warms the caches (libraries, fonts, files) and is not
// counted.
class TimedRun {
public:
    // `before` and `after` run around each run, untimed: a first start needs its dictionary
    // file gone, and has to write it.
    TimedRun(bool wanted, QStringList arguments, std::function<void()> before = {},
        std::function<void()> after = {})
        : wanted_(wanted),
          arguments_(std::move(arguments)),
          before_(std::move(before)),
          after_(std::move(after))
    {
    }

    bool Wanted() const { return wanted_; }
    double MedianMs() const { return Median(ms_); }
    double MedianPeakMiB() const { return Median(peakMiB_); }

    void Run(int round)
    {
        // An unwanted kind collects no samples; the reporting lambdas check Wanted before reading
        // its medians.
        if (!wanted_)
            return;
        if (before_)
            before_();
        const ChildCost cost = TimeChild(arguments_);
        // after_ runs before the round check, so the first start's file check also covers the
        // warm-up round.
        if (after_)
            after_();
        if (round > 0) {
            ms_.push_back(cost.ms);
            peakMiB_.push_back(cost.peakMiB);
        }
    }

private:
    bool wanted_;
    QStringList arguments_;
    std::function<void()> before_, after_;
    std::vector<double> ms_, peakMiB_;
};

// Every kind runs in every round, and the kind that starts a round rotates: a run is slower
// after a heavier one (the caches hold less of it). Every other round runs its kinds in reverse,
// so that no kind always follows the same neighbour.
void RunRotation(std::span<TimedRun* const> kinds, int rounds)
{
    const size_t count = kinds.size();
    for (int round = 0; round <= rounds; ++round)
        for (size_t k = 0; k < count; ++k) {
            // For six kinds, round 2 runs kinds 1,2,3,4,5,0 and round 3 runs 0,5,4,3,2,1: the
            // starting kind advances every two rounds, and odd rounds walk backwards from it.
            const size_t step = round % 2 ? count - 1 - k : k;
            kinds[(size_t(round / 2) + step) % count]->Run(round);
        }
}

QString DictionaryPath(const QString& folder)
{
    return folder + QStringLiteral("/tessarydictionary.txt");
}

// A preferences folder holding that dictionary file.
QString DictionaryFolder(const QString& name, const QByteArray& dictionary)
{
    const QString folder = FreshFolder(name);
    QFile file(DictionaryPath(folder));
    Check(file.open(QIODevice::WriteOnly) && file.write(dictionary) == dictionary.size(),
        "cannot write a dictionary file");
    return folder;
}

QStringList ChildRun(const char* mode, const QString& folder, int words)
{
    // The child gets --child, the mode, the preferences folder and the word count, in that order.
    return { QStringLiteral("--child"), QString::fromLatin1(mode), folder, QString::number(words) };
}

QStringList TessaryRun(const QString& folder, int words)
{
    return ChildRun("tessary", folder, words);
}

QStringList PlainRun(const QString& folder, int words)
{
    return ChildRun("plain", folder, words);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so the first-start check fails through Check
    // rather than stopping here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void StartupFigures(const Report& report, Corpus& corpus)
{
    // An empty dictionary file, started with a word count of 0, backs the shell and plain figures.
    const QString emptyFolder = DictionaryFolder(QStringLiteral("start-empty"), {});
    const QString defaultFolder
        = DictionaryFolder(QStringLiteral("start-default"), corpus.DefaultFile());
    TimedRun shell { report.WantsAny(
                         { "startup_shell_ms", "startup_shell_ratio", "startup_shell_vs_plain" }),
        TessaryRun(emptyFolder, 0) };
    TimedRun normal { report.WantsAny({ "startup_normal_ms", "startup_normal_ratio",
                          "startup_normal_vs_plain", "startup_normal_rss_ratio" }),
        TessaryRun(defaultFolder, Corpus::kDefaultCount) };
    // The first-start folder holds no file yet; its file is removed before every run and must
    // equal the default set after it.
    const QString firstFile = DictionaryPath(FreshFolder(QStringLiteral("start-first")));
    TimedRun first { report.WantsAny({ "startup_first_ms", "startup_first_ratio" }),
        TessaryRun(QFileInfo(firstFile).path(), Corpus::kDefaultCount),
        [&] { QFile::remove(firstFile); },
        [&] {
            Check(ReadFile(firstFile) == corpus.DefaultFile(),
                "a first start did not write the default set");
        } };
    // The baselines run whenever a wanted ratio divides by them, even if their own figures were
    // not asked for: bare for every kind, plain for shell, plainDefault for normal.
    TimedRun bare { shell.Wanted() || normal.Wanted() || first.Wanted()
            || report.Wants("startup_bare_qt_ms"),
        { QStringLiteral("--child"), QStringLiteral("bare") } };
    // The same windows written with Qt widgets by hand, reading the same files.
    TimedRun plain { shell.Wanted() || report.Wants("startup_plain_qt_ms"),
        PlainRun(emptyFolder, 0) };
    TimedRun plainDefault { normal.Wanted() || report.Wants("startup_plain_qt_default_ms"),
        PlainRun(defaultFolder, Corpus::kDefaultCount) };

    TimedRun* const kinds[] = { &bare, &plain, &shell, &plainDefault, &normal, &first };
    RunRotation(kinds, kRounds);
    // Each lambda checks only its own run's flag; the divisor of every ratio is wanted whenever
    // its numerator is, by the flags set above.
    const auto ms = [&](const TimedRun& run, const char* figure) {
        if (run.Wanted())
            report.Line(figure, run.MedianMs(), "ms");
    };
    const auto ratio = [&](const TimedRun& run, const TimedRun& base, const char* figure) {
        if (run.Wanted())
            report.Line(figure, run.MedianMs() / base.MedianMs(), "x");
    };
    ms(bare, "startup_bare_qt_ms");
    ms(plain, "startup_plain_qt_ms");
    ms(plainDefault, "startup_plain_qt_default_ms");
    ms(shell, "startup_shell_ms");
    ratio(shell, plain, "startup_shell_vs_plain");
    ratio(shell, bare, "startup_shell_ratio");
    ms(normal, "startup_normal_ms");
    ratio(normal, plainDefault, "startup_normal_vs_plain");
    ratio(normal, bare, "startup_normal_ratio");
    // Peak memory is compared with the hand-written Qt windows reading the same default file.
    if (normal.Wanted())
        report.Line(
            "startup_normal_rss_ratio", normal.MedianPeakMiB() / plainDefault.MedianPeakMiB(), "x");
    ms(first, "startup_first_ms");
    ratio(first, bare, "startup_first_ratio");

    // The million-word file is written only when a million figure is wanted; plain1m then always
    // runs, as it divides the ratio.
    const bool million = report.WantsAny({ "startup_normal_1m_ms", "startup_1m_vs_plain" });
    if (million || report.Wants("startup_plain_qt_1m_ms")) {
        const QString folder = DictionaryFolder(QStringLiteral("start-1m"), corpus.MillionFile());
        TimedRun tessary1m { million, TessaryRun(folder, Corpus::kMillion) };
        TimedRun plain1m { true, PlainRun(folder, Corpus::kMillion) };
        TimedRun* const millionKinds[] = { &plain1m, &tessary1m };
        RunRotation(millionKinds, kMillionRounds);
        ms(plain1m, "startup_plain_qt_1m_ms");
        ms(tessary1m, "startup_normal_1m_ms");
        ratio(tessary1m, plain1m, "startup_1m_vs_plain");
    }
}

} // namespace tessary::bench
