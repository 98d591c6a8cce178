#include "bench/child_process.h"

#include "bench/scratch.h"
#include "bench/timing.h"

#include <QCoreApplication>

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace tessary::bench {

double TimeChildMs(const QStringList& arguments)
{
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    std::vector<QByteArray> storage { program };
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    Check(posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) == 0,
        "cannot start a child process");
    int status = 0;
    Check(waitpid(pid, &status, 0) == pid, "lost a child process");
    const double ms = MsBetween(start, Clock::now());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("child run \"" + arguments.join(u' ').toStdString() + "\" failed with status "
            + std::to_string(status));
    return ms;
}

} // namespace tessary::bench
