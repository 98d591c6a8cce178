#pragma once

#include "platform/application.h"
#include "platform/window.h"

namespace tessary {

namespace app {

// The application object. Its only code is its menu handlers, each of which brings up a window.
class App : public platform::Application {
public:
    static platform::ClassInfo Class;

    bool MaintenanceShow_Action();
    bool CheckForUpdateCheckNow_Action();
    bool HelpAbout_Action();
    bool HelpShowHelp_Action();
};

} // namespace app

// The application object registered at start-up, the same one for the whole run. Inline, so
// that the windows that read the running version need only this header.
inline platform::Ref<app::App> App()
{
    return platform::Ref<app::App>(static_cast<app::App*>(platform::GetAppObject()));
}

} // namespace tessary
