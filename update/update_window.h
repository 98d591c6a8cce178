#pragma once

#include "platform/controls.h"
#include "platform/progress_bar.h"
#include "platform/window.h"
#include "update/http_socket.h"

#include <cstdint>

namespace tessary {

namespace update {

// The update window: carries out one update check. It fetches the update document from the
// maker's web host, compares the version it names with the running one, and reports the version
// as current or offers the other one in the upgrade dialog. Shown modally by the self-test
// window; every outcome closes it, except the dialog's "Go to Website".
class updateWindow : public platform::Window {
public:
    class hp;
    static platform::ClassInfo Class;

    // True: a check that finds the running version current ends without the message box.
    bool automaticCheck = false;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::Label> StaticText1() const
    {
        return ControlAs<platform::Label>(u"StaticText1", 0);
    }
    platform::Ref<platform::ProgressBar> ProgressBar1() const
    {
        return ControlAs<platform::ProgressBar>(u"ProgressBar1", 1);
    }
    platform::Ref<class hp> hp() const;
    platform::Ref<platform::PushButton> PushButton1() const
    {
        return ControlAs<platform::PushButton>(u"PushButton1", 3);
    }

    void hp_PageReceived(HTTPSocket& sender, const QString& url, std::int32_t status,
        InternetHeaders* headers, const QString& content);
    void hp_Error(HTTPSocket& sender, std::int32_t code);
    void PushButton1_Action(platform::PushButton& sender);

    void Event_Open() override;

    // Offers the version in the upgrade dialog and acts on the button the user presses.
    void askUpgrade(
        const QString& version, const QString& description, const QString& download, bool free);

private:
    // One beep, the message with the code, and the window closes.
    void CommunicationError(std::int32_t code);
};

// The update window's socket: the HTTP client, held by the window as one of its controls.
class updateWindow::hp : public HTTPSocket {
public:
    static platform::ClassInfo Class;

    explicit hp(platform::Window& owner) : HTTPSocket(owner), ownerWindow_(&owner) { }
    // Takes the place of the base's constructor and only runs it.
    void Constructor() { HTTPSocket::Constructor(); }
    // The window that holds the socket, kept as long as the socket is.
    platform::Ref<platform::Window> Window() const { return ownerWindow_; }

private:
    platform::Ref<platform::Window> ownerWindow_;
};

inline platform::Ref<class updateWindow::hp> updateWindow::hp() const
{
    return ControlAs<class updateWindow::hp>(u"hp", 2);
}

} // namespace update

// The update window's accessor: the open window, or a new one, which starts the check.
inline platform::Ref<update::updateWindow> updateWindow()
{
    return platform::ImplicitWindow<update::updateWindow>();
}

} // namespace tessary
