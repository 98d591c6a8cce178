#include "bench/child_process.h"
#include "bench/figures.h"
#include "bench/scratch.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <iterator>

namespace tessary::bench {

namespace {

constexpr int kRounds = 24;
constexpr int kMillionRounds = 5;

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

    void Run(int round)
    {
        if (!wanted_)
            return;
        if (before_)
            before_();
        const double time = TimeChildMs(arguments_);
        if (after_)
            after_();
        if (round > 0)
            ms_.push_back(time);
    }

private:
    bool wanted_;
    QStringList arguments_;
    std::function<void()> before_, after_;
    std::vector<double> ms_;
};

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

QStringList TessaryRun(const QString& folder, int words)
{
    return { QStringLiteral("--child"), QStringLiteral("tessary"), folder, QString::number(words) };
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void StartupFigures(const Report& report, Corpus& corpus)
{
    TimedRun shell { report.WantsAny({ "startup_shell_ms", "startup_shell_ratio" }),
        TessaryRun(DictionaryFolder(QStringLiteral("start-empty"), {}), 0) };
    TimedRun normal { report.WantsAny({ "startup_normal_ms", "startup_normal_ratio" }),
        TessaryRun(DictionaryFolder(QStringLiteral("start-default"), corpus.DefaultFile()),
            Corpus::kDefaultCount) };
    const QString firstFile = DictionaryPath(FreshFolder(QStringLiteral("start-first")));
    TimedRun first { report.WantsAny({ "startup_first_ms", "startup_first_ratio" }),
        TessaryRun(QFileInfo(firstFile).path(), Corpus::kDefaultCount),
        [&] { QFile::remove(firstFile); },
        [&] {
            Check(ReadFile(firstFile) == corpus.DefaultFile(),
                "a first start did not write the default set");
        } };
    TimedRun bare { shell.Wanted() || normal.Wanted() || first.Wanted()
            || report.Wants("startup_bare_qt_ms"),
        { QStringLiteral("--child"), QStringLiteral("bare") } };

    // A run is slower after a heavier one (the caches hold less of it), so every kind runs in
    // every round, and the kind that starts a round rotates: each one follows each other one
    // equally often.
    TimedRun* const kinds[] = { &bare, &shell, &normal, &first };
    const int count = int(std::size(kinds));
    for (int round = 0; round <= kRounds; ++round)
        for (int k = 0; k < count; ++k)
            kinds[(round + k) % count]->Run(round);
    if (bare.Wanted())
        report.Line("startup_bare_qt_ms", bare.MedianMs(), "ms");
    const auto lines = [&](const TimedRun& run, const char* ms, const char* ratio) {
        if (!run.Wanted())
            return;
        report.Line(ms, run.MedianMs(), "ms");
        report.Line(ratio, run.MedianMs() / bare.MedianMs(), "x");
    };
    lines(shell, "startup_shell_ms", "startup_shell_ratio");
    lines(normal, "startup_normal_ms", "startup_normal_ratio");
    lines(first, "startup_first_ms", "startup_first_ratio");

    if (report.Wants("startup_normal_1m_ms")) {
        TimedRun million { true,
            TessaryRun(DictionaryFolder(QStringLiteral("start-1m"), corpus.MillionFile()),
                Corpus::kMillion) };
        for (int round = 0; round <= kMillionRounds; ++round)
            million.Run(round);
        report.Line("startup_normal_1m_ms", million.MedianMs(), "ms");
    }
}

} // namespace tessary::bench
