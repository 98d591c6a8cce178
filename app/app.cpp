#include "app/app.h"

#include "help/about_box.h"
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

// The self-test and help windows arrive with their own work; until then these commands are
// registered by name and show nothing.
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
    return false;
}

} // namespace app

platform::Ref<app::App> App()
{
    return platform::Ref<app::App>(static_cast<app::App*>(platform::GetAppObject()));
}

} // namespace tessary
