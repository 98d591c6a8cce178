/*
 * Start-up of the application. RunMain creates the framework, describes the system's classes, runs
 * Main, finalises and returns the exit status. Main installs the exception wrapper and runs the
 * early step, which sets up the file types, registers the application object with its menu bar and
 * attaches the menu handlers. It then lets the framework initialise and call LateStartup, which
 * brings up the default window, and finally enters the run loop.
 */
#include "app/startup.h"

#include "app/app.h"
#include "help/about_box.h"
#include "help/help_window.h"
#include "platform/runtime.h"
#include "search/window1.h"
#include "ui/menubars.h"
#include "update/self_test.h"
#include "update/update_window.h"
#include "wordlist/maintenance.h"

namespace tessary {

using platform::Ref;

std::exception_ptr CallFunctionWithExceptionHandling(void (*fn)(void*), void* arg)
{
    try {
        fn(arg);
        return nullptr;
    } catch (...) {
        // The exception is handed back as a value rather than rethrown, so the framework decides
        // what to do with it.
        return std::current_exception();
    }
}

void FileTypes1::Initialize() { }

void InitFileTypes()
{
    FileTypes1::Initialize();
}

void NewAppInstance()
{
    // The menu bar is attached before registration, so the registered object already carries it.
    Ref<app::App> app(new app::App);
    app->SetMenuBar(MenuBar1());
    platform::RuntimeRegisterAppObject(app);
}

void ApplicationAddMenuHandlers()
{
    // Each handler keeps a plain pointer to the registered object, which stays the same for the
    // whole run. This only works because NewAppInstance has registered the object before this
    // point.
    App()->AddMenuHandler(
        "MaintenanceShow", [app = App().get()] { return app->MaintenanceShow_Action(); });
    App()->AddMenuHandler("CheckForUpdateCheckNow",
        [app = App().get()] { return app->CheckForUpdateCheckNow_Action(); });
    App()->AddMenuHandler("HelpAbout", [app = App().get()] { return app->HelpAbout_Action(); });
    App()->AddMenuHandler(
        "HelpShowHelp", [app = App().get()] { return app->HelpShowHelp_Action(); });
}

void EarlyStartup()
{
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void MakeDefaultView()
{
    // Only the accessor is called here; its result is not kept.
    Window1();
}

void LateStartup()
{
    MakeDefaultView();
}

void InitializeSystemClasses()
{
    platform::InitializeClasses({ &app::App::Class, &search::Window1::Class, &ui::MenuBar1::Class,
        &wordlist::Maintenance::Class, &update::selfTest::Class, &update::updateWindow::Class,
        &update::updateWindow::hp::Class, &help::Help::Class, &help::AboutBox::Class,
        &ui::MenuBar2::Class });
}

void Main(void (*earlyStartup)())
{
    try {
        // Installed first, so that everything the framework calls from here on goes through the
        // wrapper.
        platform::SetExceptionWrapper(&CallFunctionWithExceptionHandling);
        (earlyStartup ? earlyStartup : &EarlyStartup)();
        platform::RunFrameworkInitialization(&LateStartup);
        platform::RuntimeRun();
    } catch (...) {
        // Any step that throws ends the sequence here, and the framework receives the exception
        // once.
        platform::UnhandledException(std::current_exception());
    }
}

int RunMain(int argc, char** argv)
{
    // The framework object lives until RunMain returns, so it spans Main, Finalize and the read of
    // the exit status.
    platform::Framework framework(argc, argv);
    InitializeSystemClasses();
    Main();
    platform::Finalize();
    return platform::ExitStatus();
}

} // namespace tessary
