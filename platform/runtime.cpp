#include "platform/runtime.h"

#include "platform/application.h"

#include <QApplication>

#include <algorithm>

namespace platform {

namespace detail {
void ReleaseAppObject();
}

namespace {

// The framework's own classes, described before the system's.
ClassInfo frameworkClasses[] = {
    { "Object" },
    { "Application" },
    { "Window" },
    { "Control" },
    { "RectControl" },
    { "Label" },
    { "PushButton" },
    { "TextEdit" },
    { "TextField" },
    { "TextArea" },
    { "Listbox" },
    { "Separator" },
    { "ProgressBar" },
    { "MessageDialog" },
    { "MessageDialogButton" },
    { "MenuItem" },
    { "MenuBar" },
    { "QuitMenuItem" },
    { "AppleMenuItem" },
    { "FolderItem" },
    { "TextInputStream" },
    { "TextOutputStream" },
    { "Date" },
    { "Graphics" },
    { "StyledTextPrinter" },
};

std::vector<ClassInfo*> registered;
bool quitting = false;
bool loopRunning = false;
int exitStatus = 0;

} // namespace

Framework::Framework(int& argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    app_ = std::make_unique<QApplication>(argc, argv);
    // The system decides when to quit: closing the main window quits, other windows don't.
    QApplication::setQuitOnLastWindowClosed(false);
}

Framework::~Framework() = default;

void InitializeClasses(std::initializer_list<ClassInfo*> systemClasses)
{
    registered.clear();
    for (ClassInfo& cls : frameworkClasses)
        registered.push_back(&cls);
    registered.insert(registered.end(), systemClasses.begin(), systemClasses.end());
}

std::vector<const char*> RegisteredClassNames()
{
    std::vector<const char*> names;
    for (const ClassInfo* cls : registered)
        names.push_back(cls->fullName);
    return names;
}

void RunFrameworkInitialization(void (*lateStartup)())
{
    RunEventCode(lateStartup);
}

void RuntimeRun()
{
    if (quitting)
        return;
    loopRunning = true;
    QApplication::exec();
    loopRunning = false;
}

void Quit(int exitCode)
{
    if (quitting)
        return;
    quitting = true;
    exitStatus = exitCode;
    // Newest first, so that a window opened from another closes before it.
    std::vector<Ref<Window>> windows = OpenWindows();
    std::reverse(windows.begin(), windows.end());
    for (const Ref<Window>& window : windows)
        window->UnifiedClose(true);
    // Only a running loop is ended: telling Qt to quit before would end the next modal loop,
    // such as a message box, at once.
    if (loopRunning)
        QCoreApplication::exit(exitCode);
}

bool IsQuitting()
{
    return quitting;
}

void Finalize()
{
    // A loop that went on after the quit (a search at its background-task points) may have
    // built a window again; closing it here keeps its close work, such as saving.
    const std::vector<Ref<Window>> windows = OpenWindows();
    for (const Ref<Window>& window : windows)
        window->UnifiedClose(true);
    for (ClassInfo* cls : registered)
        if (cls->finalize)
            cls->finalize();
    detail::ReleaseAppObject();
}

int ExitStatus()
{
    return exitStatus;
}

void ResetRun()
{
    quitting = false;
    exitStatus = 0;
}

} // namespace platform
