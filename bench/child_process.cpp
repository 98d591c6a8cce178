/*
 * Spawning and timing of child runs. TimeChild starts this executable again with the given
 * arguments and a pipe's write end on descriptor 3. It times from just before the spawn to the end
 * of the wait, then reads the peak memory the child wrote. The child side is ExitChild, which
 * reads VmHWM from /proc/self/status, writes it to descriptor 3 and calls _exit.
 */
#include "bench/child_process.h"

#include "bench/scratch.h"
#include "bench/timing.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The environment passed unchanged to the spawned child.
extern char** environ;

namespace tessary::bench {

namespace {

// The descriptor on which a child writes its peak memory, in KiB, as decimal text.
constexpr int kPeakFd = 3;

// The peak resident memory of this process image since its start, in KiB; 0 when unknown.
long PeakKiB()
{
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[4096];
    // A single read of at most 4095 bytes, terminated so strstr and strtol stay inside the buffer.
    const ssize_t size = read(fd, text, sizeof text - 1);
    close(fd);
    if (size <= 0)
        return 0;
    text[size] = '\0';
    const char* line = std::strstr(text, "VmHWM:");
    // The value after the tag is in kB; strtol skips the leading spaces, so "VmHWM:   51200 kB"
    // gives 51200.
    return line ? std::strtol(line + 6, nullptr, 10) : 0;
}

} // namespace

ChildCost TimeChild(const QStringList& arguments)
{
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    // The byte arrays stay alive in `storage` while `argv` points into them; argv[0] is the
    // executable's own path.
    std::vector<QByteArray> storage { program };
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int peakPipe[2];
    // Both ends are close-on-exec. The dup2 action gives the child its descriptor 3 without that
    // flag, so only that copy survives into the child.
    Check(pipe2(peakPipe, O_CLOEXEC) == 0, "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, peakPipe[1], kPeakFd);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned
        = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    // The parent closes its write end at once. Once the child has exited, the read then returns
    // what was written, or 0 when nothing was.
    close(peakPipe[1]);
    posix_spawn_file_actions_destroy(&actions);
    Check(spawned == 0, "cannot start a child process");
    int status = 0;
    Check(waitpid(pid, &status, 0) == pid, "lost a child process");
    ChildCost cost;
    cost.ms = MsBetween(start, Clock::now());

    char text[32] = {};
    // The read happens only after waitpid, so the child's single write is already complete in the
    // pipe.
    const ssize_t size = read(peakPipe[0], text, sizeof text - 1);
    close(peakPipe[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("child run \"" + arguments.join(u' ').toStdString() + "\" failed with status "
            + std::to_string(status));
    // KiB to MiB: a report of 2048 gives 2.0. No report, or an unreadable one, gives 0 and fails
    // the check below.
    cost.peakMiB = size > 0 ? double(std::strtol(text, nullptr, 10)) / 1024 : 0;
    Check(cost.peakMiB > 0, "a child run did not report its peak memory");
    return cost;
}

void ExitChild(int status)
{
    const std::string peak = std::to_string(PeakKiB());
    // A failed report turns even a successful run into a non-zero exit, so the parent fails it
    // rather than recording no memory.
    if (write(kPeakFd, peak.data(), peak.size()) < 0)
        _exit(status == 0 ? 1 : status);
    // Straight out: no run pays for tearing down.
    _exit(status);
}

} // namespace tessary::bench
