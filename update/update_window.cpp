/*
 * Builds the update window from fixed layout streams and runs one update check: opening the window
 * starts a GET of the update document from UpdateHost() and closes the self-test window. The
 * socket's PageReceived reads the CurrentVersion, Description and Free elements and sends error
 * statuses and versionless bodies to CommunicationError. Otherwise it either reports the running
 * version as current and closes, or hands the other version to askUpgrade with the download
 * address. A failed connection comes through hp_Error to the same error path, and the Cancel
 * button closes the window.
 */
#include "update/update_window.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui/addresses.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "update/self_test.h"
#include "update/update_document.h"
#include "update/update_host.h"

namespace tessary {

using platform::Label;
using platform::PushButton;
using platform::Ref;

namespace update {

namespace {

// The layout property streams of the window and its four controls.
struct Streams {
    QByteArray window, StaticText1, ProgressBar1, hp, PushButton1;
};

const Streams& Layouts()
{
    static const Streams streams = [] {
        using namespace ui;
        const Font plain { QStringLiteral("System"), false };
        Streams s;
        s.window = Stream(WindowLayout { "Update", 300, 120, true, 1, true });
        s.StaticText1 = Stream(LabelLayout { { "StaticText1", 20, 19, 266, 20, 0 },
            "Checking for updates...", 0, { 0, 0, 0 }, false, plain });
        s.ProgressBar1 = Stream(ProgressBarLayout { { "ProgressBar1", 20, 46, 260, 12 }, 0, 100 });
        s.hp = Stream(SocketLayout { {}, 0 });
        s.PushButton1 = Stream(PushButtonLayout {
            { "PushButton1", 208, 80, 72, 20, 3 }, "Cancel", true, true, plain });
        return s;
    }();
    return streams;
}

// Whether a version text names the running version: field by field from the left, as numbers,
// so that 01.04.000, 1.4 and 1.4.0.9 all name 1.4.0. Fields after the third are ignored.
bool IsRunningVersion(const QString& version)
{
    // With 1.4.0 running, 1.5 fails at the second field (5 against 4), and 2.0 fails at the first.
    const Ref<app::App> app = App();
    const std::int32_t running[] = { app->MajorVersion(), app->MinorVersion(), app->BugVersion() };
    for (int n = 1; n <= 3; ++n)
        if (platform::Val(platform::NthField(version, u".", n)) != double(running[n - 1]))
            return false;
    return true;
}

} // namespace

platform::ClassInfo updateWindow::Class { "updateWindow.updateWindow" };
platform::ClassInfo updateWindow::hp::Class { "updateWindow.hp" };

void updateWindow::Layout()
{
    platform::SetProperties(*this, Layouts().window);
}

void updateWindow::CreateControls()
{
    CreateControls0();
}

void updateWindow::CreateControls0()
{
    const Streams& s = Layouts();
    CreateControl<Label>(*this, "StaticText1", s.StaticText1);
    CreateControl<platform::ProgressBar>(*this, "ProgressBar1", s.ProgressBar1, false);
    const Ref<class hp> socket = CreateControl<class hp>(*this, "hp", s.hp, false);
    socket->PageReceived.Bind(this, &updateWindow::hp_PageReceived);
    socket->Error.Bind(this, &updateWindow::hp_Error);
    CreateControl<PushButton>(*this, "PushButton1", s.PushButton1)
        ->Action.Bind(this, &updateWindow::PushButton1_Action);
}

// The check starts as the window opens; the page arrives later through hp_PageReceived, and until
// then the window stays up with its busy bar.
void updateWindow::Event_Open()
{
    // A bar without a range shows activity, not progress.
    ProgressBar1()->SetMaximum(0);
    hp()->Get("http://" + UpdateHost() + "/Updates/tessary.xml");
    tessary::selfTest()->Close();
}

void updateWindow::hp_PageReceived(
    HTTPSocket&, const QString&, std::int32_t status, InternetHeaders*, const QString& content)
{
    // An empty body, as when the connection ends before any body byte arrives, closes the window
    // with no message.
    if (content.isEmpty()) {
        Close();
        return;
    }
    const QString version = returnValue(content, QStringLiteral("CurrentVersion"));
    const QString description = returnValue(content, QStringLiteral("Description"));
    // Free is true only for a value equal to Yes by the platform's text equality; a missing
    // element gives false.
    const bool free = platform::TextEquals(returnValue(content, QStringLiteral("Free")), u"Yes");
    // An error page, or a body that names no version, is not the update document: a failed
    // exchange, never an offer.
    if (status < 200 || status > 299 || version.isEmpty()) {
        // The code shown is then the HTTP status, for example 404; hp_Error passes the socket's
        // error code to the same message instead.
        CommunicationError(status);
        return;
    }
    // The busy bar is hidden once a version is known, before either outcome.
    ProgressBar1()->SetVisible(false);
    if (IsRunningVersion(version)) {
        StaticText1()->SetText(QStringLiteral("This version is current."));
        // Refreshed so the new text is drawn before the message box or the close.
        StaticText1()->Refresh(true);
        if (!automaticCheck)
            platform::MsgBox(
                QStringLiteral("You are using the current version. No update is available."));
        Close();
    } else {
        // The download address is the build's fixed one, not read from the document.
        askUpgrade(version, description, QString::fromUtf8(ui::kDownloadUrl), free);
    }
}

void updateWindow::hp_Error(HTTPSocket&, std::int32_t code)
{
    CommunicationError(code);
}

void updateWindow::CommunicationError(std::int32_t code)
{
    platform::Beep();
    platform::MsgBox(QStringLiteral("There was a communication error "
                                    "with the website. Please try "
                                    "again later. (Code: ")
        + platform::Str(code) + ")");
    Close();
}

void updateWindow::PushButton1_Action(PushButton&)
{
    Close();
}

} // namespace update

} // namespace tessary
