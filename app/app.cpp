/*
 * The application object's menu actions: each brings one window up through its accessor and then
 * returns false.
 */
#include "app/app.h"

#include "help/about_box.h"
#include "help/help_window.h"
#include "update/self_test.h"
#include "wordlist/maintenance.h"

namespace tessary {

namespace app {

platform::ClassInfo App::Class { "App" };

bool App::MaintenanceShow_Action()
{
    // The word-list window is moved to a fixed place before it is shown, so it opens there every
    // time this menu item is chosen.
    Maintenance()->SetLeft(315);
    Maintenance()->SetTop(50);
    Maintenance()->Show();
    return false;
}

bool App::CheckForUpdateCheckNow_Action()
{
    selfTest()->Show();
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

} // namespace tessary
