/*
 * Modes of a child run. RunChild picks bare, plain or tessary from argv[2] and the argument count.
 * Each mode builds its application, schedules a check for when the event loop is idle, and enters
 * the loop. The check ends the process through ExitChild, so returning from the loop means it
 * ended without the check and gives kLoopEnded.
 */
#include "bench/child_modes.h"

#include "app/startup.h"
#include "bench/child_process.h"
#include "bench/event_loop.h"
#include "bench/plain_qt.h"
#include "platform/runtime.h"
#include "wordlist/maintenance.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <string_view>

namespace tessary::bench {

namespace {

// Exit statuses besides 0 that tell the parent what went wrong.
constexpr int kBadArguments = 2;
constexpr int kWrongWordCount = 3;
constexpr int kLoopEnded = 4;

int RunBareQt(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 400);
    window.show();
    WhenLoopIdle([] { ExitChild(0); });
    QApplication::exec();
    return kLoopEnded;
}

int RunPlainQt(char* program, const char* configFolder, int expectedWords)
{
    // Set before the application object is made, so the preferences, and with them the dictionary
    // file, come from the given folder.
    qputenv("XDG_CONFIG_HOME", configFolder);
    // Qt is shown only the program name, so the child-mode arguments never reach its option
    // parsing.
    int argc = 1;
    char* argv[] = { program, nullptr };
    QApplication app(argc, argv);
    const PlainQt windows;
    WhenLoopIdle([&windows, expectedWords] {
        ExitChild(windows.WordCount() == expectedWords ? 0 : kWrongWordCount);
    });
    QApplication::exec();
    return kLoopEnded;
}

int RunTessary(char* program, const char* configFolder, int expectedWords)
{
    qputenv("XDG_CONFIG_HOME", configFolder);
    int argc = 1;
    char* argv[] = { program, nullptr };
    platform::Framework framework(argc, argv);
    InitializeSystemClasses();
    // Counts the rows of the word-list window's list once start-up has left the loop idle.
    WhenLoopIdle([expectedWords] {
        ExitChild(Maintenance()->Wordwell()->ListCount() == expectedWords ? 0 : kWrongWordCount);
    });
    // Main runs the whole start-up and the run loop; the idle check fires from inside that loop.
    Main();
    return kLoopEnded;
}

} // namespace

bool IsChildRun(int argc, char** argv)
{
    // At least the mode word must follow "--child"; RunChild then checks the exact count for each
    // mode.
    return argc >= 3 && std::string_view(argv[1]) == "--child";
}

int RunChild(int argc, char** argv)
{
    const std::string_view mode = argv[2];
    if (mode == "bare" && argc == 3)
        return RunBareQt(argc, argv);
    if (mode == "plain" && argc == 5)
        return RunPlainQt(argv[0], argv[3], std::atoi(argv[4]));
    if (mode == "tessary" && argc == 5)
        return RunTessary(argv[0], argv[3], std::atoi(argv[4]));
    return kBadArguments;
}

} // namespace tessary::bench
