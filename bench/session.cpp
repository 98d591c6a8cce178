/*
 * Runs whole start-up-to-quit sessions of the application inside the benchmark process, and
 * reaches its windows the way a user does. RunSession makes a fresh folder, writes the dictionary
 * file into it if one is given, and points XDG_CONFIG_HOME at it. It resets two Module1 statics
 * and queues the body for the first idle moment of the event loop, then runs Main to its end and
 * reads the file back. ChooseMenuItem and ShowWordList look up the running main window, so they
 * are called from inside a body.
 */
#include "bench/session.h"

#include "app/startup.h"
#include "bench/event_loop.h"
#include "bench/scratch.h"
#include "platform/runtime.h"
#include "search/window1.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>

#include <string>

namespace tessary::bench {

QByteArray RunSession(
    const std::optional<QByteArray>& dictionary, const std::function<void()>& body)
{
    const QString folder = FreshFolder(QStringLiteral("session"));
    const QString path = folder + QStringLiteral("/tessarydictionary.txt");
    if (dictionary) {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly) && file.write(*dictionary) == dictionary->size(),
            "cannot write a dictionary file");
    }
    // Set before Main, so the run finds and leaves its dictionary file in this fresh folder rather
    // than the user's own.
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    Module1::P = 0;
    Module1::NoWords = 0;

    WhenLoopIdle([&body] {
        body();
        // The body may have quit already; a second quit is then skipped.
        if (!platform::IsQuitting())
            platform::Quit(0);
    });
    // Main returns only once the run has quit, so the body has run and every window has closed by
    // then.
    Main();
    platform::Finalize();
    Check(platform::ExitStatus() == 0, "a run ended with an error");
    platform::ResetRun();
    // The closed windows' widgets go now, before the next run builds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "a run left no dictionary file");
    return file.readAll();
}

void ChooseMenuItem(const char* name)
{
    // findChild matches the QAction's object name, so `name` must be that name, such as
    // "MaintenanceShow", not the menu's shown text.
    QAction* action = Window1()->Widget()->menuBar()->findChild<QAction*>(name);
    Check(action != nullptr, std::string("no menu item ") + name);
    action->trigger();
}

platform::Ref<wordlist::Maintenance> ShowWordList(std::int32_t rows)
{
    ChooseMenuItem("MaintenanceShow");
    // Showing the window leaves events posted; they run first, so Visible and ListCount are read
    // once the window has settled.
    RunPendingEvents();
    const platform::Ref<wordlist::Maintenance> window = Maintenance();
    Check(window->Visible() && window->Wordwell()->ListCount() == rows,
        "the word-list window is not ready");
    return window;
}

} // namespace tessary::bench
