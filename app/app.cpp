#include "app/app.h"

#include "help/about_box.h"
#include "help/help_window.h"
#include "wordlist/maintenance.h"

namespace tessary {

namespace app {

platform::ClassInfo App::Class { "App" };

bool App::MaintenanceShow_Action()
{
    Maintenance()->SetLeft(315);
    Maintenance()->SetTop(50);
    Maintenance()->Show();
    return false;
}

// The self-test window arrives with its own work; until then its command is registered by name
// and shows nothing.
bool App::CheckForUpdateCheckNow_Action()
{
    return false;
}

bool App::HelpAbout_Action()
{
    AboutBox()->Show();
    return false;
}

bool App::HelpShowHelp_Action()
{
    Help()->Show();
    return false;
}

} // namespace app

platform::Ref<app::App> App()
{
    return platform::Ref<app::App>(static_cast<app::App*>(platform::GetAppObject()));
}

} // namespace tessary
