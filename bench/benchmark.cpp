#include "bench/benchmark.h"

#include "app/startup.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <QFile>

#include <algorithm>

namespace tessary::bench {

namespace {

// Qt's runtime folder must belong to the user alone, or Qt complains on every start.
void PrivateRuntimeFolder()
{
    const QString folder = FreshFolder(QStringLiteral("runtime"));
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
}

} // namespace

int RunBenchmark(int argc, char** argv)
{
    const Report report(std::vector<std::string>(argv + 1, argv + argc));
    const std::vector<FigureGroup>& groups = FigureGroups();
    if (std::none_of(groups.begin(), groups.end(),
            [&](const FigureGroup& group) { return report.WantsAny(group.figures); }))
        Fail("no figure's name contains any of the words given");

    CreateScratch();
    // Set before Qt starts, and passed on to every child run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivateRuntimeFolder();
    int qtArgc = 1;
    platform::Framework framework(qtArgc, argv);
    InitializeSystemClasses();
    platform::SetModalHook(&FailOnModal);

    Corpus corpus;
    for (const FigureGroup& group : groups)
        if (report.WantsAny(group.figures))
            group.measure(report, corpus);
    RemoveScratch();
    return 0;
}

} // namespace tessary::bench
