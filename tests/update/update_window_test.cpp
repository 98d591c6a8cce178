// The update check as the user meets it: the update window's request, its answers (current,
// offered, failed, empty), the upgrade dialog and its three buttons, and Cancel while waiting.

#include "app/app.h"
#include "help/about_box.h"
#include "platform/progress_bar.h"
#include "search/window1.h"
#include "tests/support/menus.h"
#include "tests/update/update_check.h"
#include "ui/addresses.h"
#include "update/update_host.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Ref;

// The whole message a current version brings, compared exactly.
const QString kCurrent
    = QStringLiteral("You are using the current version. No update is available.");
// The start of the communication error message; the code and a closing parenthesis follow it.
const QString kErrorStart = QStringLiteral(
    "There was a communication error with the website. Please try again later. (Code: ");

// Hold stops the reply after its first byte, so once the server is paused the request has been
// sent and the window is waiting. The callback inspects it then and presses Cancel to end the
// check.
TEST_F(UpdateCheck, WhileWaitingTheWindowShowsABusyBarAndNoSelfTestWindow)
{
    Hold(Reply(200, Document("2.0.0", "New", "Yes")));
    struct {
        // Each flag starts opposite to what the test expects, so any value the callback never set
        // fails.
        bool ran = false, modal = false, selfTestOpen = true, busy = false, barVisible = false;
        QString title, status, caption;
        QSize size;
        bool cancelIsDefault = false, cancelIsCancel = false;
    } seen;
    // Polled while RunCheck's modal loop runs.
    WhenReady([&] { return server.Paused(); },
        [&] {
            update::updateWindow* window = OpenUpdateWindow();
            ASSERT_NE(window, nullptr);
            seen.ran = true;
            seen.modal = window->Widget()->isModal();
            seen.selfTestOpen = SelfTestOpen();
            seen.title = window->Title();
            seen.size = window->Content()->size();
            seen.status = window->StaticText1()->Text();
            const Ref<platform::ProgressBar> bar = window->ProgressBar1();
            auto* qbar = qobject_cast<QProgressBar*>(bar->Widget());
            // Busy means the platform bar's maximum is 0 and the Qt bar's range is 0 to 0, which
            // QProgressBar draws as a busy indicator.
            seen.busy = bar->Maximum() == 0 && qbar && qbar->minimum() == 0 && qbar->maximum() == 0;
            seen.barVisible = bar->Visible();
            seen.caption = window->PushButton1()->Caption();
            seen.cancelIsDefault = window->DefaultButton() == window->PushButton1().get();
            seen.cancelIsCancel = window->CancelButton() == window->PushButton1().get();
            // Pushing Cancel ends the modal loop so that RunCheck returns.
            window->PushButton1()->Push();
        });
    RunCheck();

    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.selfTestOpen);
    EXPECT_EQ(seen.title, u"Update");
    EXPECT_EQ(seen.size, QSize(300, 120));
    EXPECT_EQ(seen.status, u"Checking for updates...");
    EXPECT_TRUE(seen.busy);
    EXPECT_TRUE(seen.barVisible);
    EXPECT_EQ(seen.caption, u"Cancel");
    EXPECT_TRUE(seen.cancelIsDefault);
    EXPECT_TRUE(seen.cancelIsCancel);
    // After the window closes, neither it nor a self-test window remains.
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
    EXPECT_FALSE(SelfTestOpen());

    // One plain GET of the update document on the host as it is set, port included.
    EXPECT_TRUE(server.Request().startsWith("GET /Updates/tessary.xml HTTP/1.0\r\n"));
    EXPECT_TRUE(server.Request().contains("\r\nHost: " + Host().toUtf8() + "\r\n"));
    // Cancel shows no message box.
    EXPECT_TRUE(modals.empty());
}

// Both ways of giving up are run in turn against a held reply.
TEST_F(UpdateCheck, CancelOrReturnWhileWaitingClosesAtOnceAndNothingArrivesLater)
{
    const struct {
        const char* name;
        std::function<void(update::updateWindow&)> press;
    } cases[] = {
        { "Cancel clicked",
            [](update::updateWindow& w) {
                QTest::mouseClick(w.PushButton1()->Widget(), Qt::LeftButton);
            } },
        { "Return", [](update::updateWindow& w) { QTest::keyClick(w.Widget(), Qt::Key_Return); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(Reply(200, Document("2.0.0", "New", "Yes")));
        bool closedAtOnce = false;
        WhenReady([&] { return server.Paused(); },
            [&] {
                const Ref<update::updateWindow> window(OpenUpdateWindow());
                ASSERT_TRUE(window);
                // The document is already on its way when the user gives up.
                server.Release();
                c.press(*window);
                // Read in the same callback, before the event loop turns, so the window must close
                // within the press itself.
                closedAtOnce = !window->IsOpen();
            });
        RunCheck();
        EXPECT_TRUE(closedAtOnce);
        // Waits until the server sees the connection end, then runs pending events, so a reply
        // handled late would show up as a modal, a URL or a beep.
        ASSERT_TRUE(WaitFor([&] { return server.Ended(); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(modals.empty());
        EXPECT_TRUE(opened.urls.isEmpty());
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
        EXPECT_FALSE(SelfTestOpen());
    }
}

// The commands are read from the update window's own menus while it waits.
TEST_F(UpdateCheck, WhileTheWindowIsUpTheApplicationsCommandsAreOffAndQuitStaysOn)
{
    const char* const items[]
        = { "MaintenanceShow", "CheckForUpdateCheckNow", "HelpShowHelp", "HelpAbout", "FileQuit" };
    Hold(Reply(200, Document("2.0.0", "New", "Yes")));
    bool ran = false, aboutOpened = true;
    QStringList enabled;
    WhenReady([&] { return server.Paused(); },
        [&] {
            update::updateWindow* window = OpenUpdateWindow();
            ASSERT_NE(window, nullptr);
            ran = true;
            for (const char* name : items)
                if (MenuItemEnabled(*window, name))
                    enabled << name;
            // Choosing About while the window is up must open no About box.
            ChooseMenuItem(*window, "HelpAbout");
            aboutOpened = platform::GetImplicitWindow(help::AboutBox::Class) != nullptr;
            window->PushButton1()->Push();
        });
    RunCheck();
    ASSERT_TRUE(ran);
    // Of the five items, only FileQuit is enabled.
    EXPECT_EQ(enabled, QStringList { "FileQuit" });
    EXPECT_FALSE(aboutOpened);

    // Once it has closed, they are on again.
    for (const char* name : items) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(MenuItemEnabled(*Window1(), name));
    }
}

TEST_F(UpdateCheck, TheRunningVersionInAnySpellingIsReportedCurrent)
{
    // With 1.4.0 running, each of these spellings must be reported as current.
    for (const char* version : { "1.4.0", "01.04.000", "1.4", "1.4.0.9" }) {
        SCOPED_TRACE(version);
        // modals gathers across checks, so each spelling starts from empty.
        modals.clear();
        Answer(Reply(200, Document(version, "Nothing new", "Yes")));
        RunCheck();
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0].text, kCurrent);
        // The status line changed before the message box came up; the bar was gone.
        EXPECT_EQ(modals[0].status, u"This version is current.");
        EXPECT_FALSE(modals[0].barVisible);
        EXPECT_FALSE(modals[0].selfTestOpen);
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
        EXPECT_FALSE(SelfTestOpen());
        EXPECT_TRUE(opened.urls.isEmpty());
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(UpdateCheck, AutomaticCheckFindsTheVersionCurrentWithoutAMessageBox)
{
    // Held so that automaticCheck can be set before the reply is read; Release then lets the rest
    // arrive.
    Hold(Reply(200, Document("1.4.0", "", "No")));
    Ref<platform::Label> status;
    WhenReady([&] { return server.Paused(); },
        [&] {
            OpenUpdateWindow()->automaticCheck = true;
            // Kept as a Ref so its text can still be read after the window has closed.
            status = OpenUpdateWindow()->StaticText1();
            server.Release();
        });
    RunCheck();
    // An automatic check that finds the version current shows no message box.
    EXPECT_TRUE(modals.empty());
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Text(), u"This version is current.");
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
}

// Only a Free value of exactly "Yes" makes the upgrade free; "No", empty and " Yes" make it paid.
// A lower version such as 1.3.9 is offered too.
TEST_F(UpdateCheck, AnyOtherVersionIsOfferedFreeOrPaidWithItsDescription)
{
    const QString free = QStringLiteral("Version %1 is now available. (You are using version "
                                        "1.4.0.) This is a free upgrade. Would you like to "
                                        "automatically download this update (using your web "
                                        "browser)?");
    const QString paid = QStringLiteral("Version %1 is now available. (You are using version "
                                        "1.4.0.) This is a paid upgrade. Would you like to "
                                        "automatically download the trial version (using your "
                                        "web browser)?");
    const struct {
        const char* version;
        const char* freeValue;
        QString message;
    } cases[] = {
        { "2.0.0", "Yes", free.arg("2.0.0") },
        { "1.3.9", "No", paid.arg("1.3.9") },
        { "1.4.1", "", paid.arg("1.4.1") },
        // Spaces around the value are part of it: not "Yes".
        { "1.5", " Yes", paid.arg("1.5") },
    };
    const QString description = QStringLiteral("Faster search.\nA <b>bigger</b> word list.");
    // The expected messages name 1.4.0 as the running version.
    ASSERT_EQ(App()->ShortVersion(), u"1.4.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        modals.clear();
        Answer(Reply(200, Document(c.version, description, c.freeValue)));
        // Each case is answered with the fixture's default Cancel.
        RunCheck();
        ASSERT_EQ(modals.size(), 1u);
        const Modal& dialog = modals[0];
        EXPECT_EQ(dialog.title, u"New version available!");
        EXPECT_EQ(dialog.text, c.message);
        // The description as it stands, line break and markup, under the message.
        EXPECT_EQ(dialog.informative, description);
        // Shown as plain text, so the <b> tags appear as written.
        EXPECT_EQ(dialog.informativeFormat, Qt::PlainText);
        EXPECT_EQ(dialog.icon, QMessageBox::Warning);
        EXPECT_EQ(dialog.buttons.size(), 3);
        for (const char* caption : { "Go to Website", "Cancel", "OK" })
            EXPECT_TRUE(dialog.buttons.contains(caption)) << caption;
        // Behind the dialog: the status line unchanged, the bar hidden.
        EXPECT_EQ(dialog.status, u"Checking for updates...");
        EXPECT_FALSE(dialog.barVisible);
        // Cancel closes the window and opens nothing.
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
        EXPECT_TRUE(opened.urls.isEmpty());
    }
}

// The same description is sent once as UTF-8 and once recoded to Latin-1, and each must decode to
// the original accented text.
TEST_F(UpdateCheck, ADescriptionInLatin1OrUtf8ReachesTheUpgradeDialogWithItsAccents)
{
    const QString description = QStringLiteral(
        "Schnellere Suche f\u00fcr Kreuzwortr\u00e4tsel: caf\u00e9, cr\u00e8me br\u00fbl\u00e9e, "
        "\u00c9T\u00c9 \u00a9 1999.");
    // Every character in the description lies within Latin-1, so toLatin1 loses nothing; the XML
    // prolog names no encoding.
    const QByteArray utf8 = Document("2.0.0", description, "Yes");
    const struct {
        const char* name;
        QByteArray document;
    } cases[] = {
        { "Latin-1", QString::fromUtf8(utf8).toLatin1() },
        { "UTF-8", utf8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modals.clear();
        Answer(Reply(200, c.document));
        RunCheck();
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0].title, u"New version available!");
        EXPECT_TRUE(modals[0].text.startsWith(u"Version 2.0.0 is now available."));
        EXPECT_EQ(modals[0].informative, description);
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
    }
}

TEST_F(UpdateCheck, DownloadOpensTheDownloadAddressAndCloses)
{
    // OK answers the upgrade dialog by choosing the download.
    dialogAnswer = QStringLiteral("OK");
    Answer(Reply(200, Document("2.0.0", "New", "Yes")));
    RunCheck();
    EXPECT_EQ(modals.size(), 1u);
    // Exactly one address is opened, and it is the download address.
    EXPECT_EQ(opened.urls, QStringList { QString::fromUtf8(ui::kDownloadUrl) });
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
    EXPECT_FALSE(SelfTestOpen());
}

TEST_F(UpdateCheck, GoToWebsiteOpensTheHomePageAndLeavesTheWindowWaiting)
{
    // Go to Website opens a page but leaves the update window up, so the callback must close it.
    dialogAnswer = QStringLiteral("Go to Website");
    Answer(Reply(200, Document("2.0.0", "New", "No")));
    struct {
        bool ran = false, open = false, barVisible = true;
        QString status;
    } waiting;
    // Once the home page is open the dialog is gone and the window waits for the user.
    WhenReady([&] { return !opened.urls.isEmpty(); },
        [&] {
            update::updateWindow* window = OpenUpdateWindow();
            waiting.ran = true;
            waiting.open = window != nullptr;
            if (!window)
                return;
            waiting.status = window->StaticText1()->Text();
            waiting.barVisible = window->ProgressBar1()->Visible();
            // Cancel ends the wait so that RunCheck returns.
            window->PushButton1()->Push();
        });
    RunCheck();
    ASSERT_TRUE(waiting.ran);
    EXPECT_TRUE(waiting.open);
    EXPECT_EQ(waiting.status, u"Checking for updates...");
    EXPECT_FALSE(waiting.barVisible);
    // The home page is the update host over http, port included.
    EXPECT_EQ(opened.urls, QStringList { "http://" + Host() });
    EXPECT_EQ(modals.size(), 1u);
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
    EXPECT_FALSE(SelfTestOpen());
}

// A reply with no body, whatever its status, and a connection closed before any byte both end the
// check with no modal and no beep.
TEST_F(UpdateCheck, AnEmptyBodyClosesWithoutAWord)
{
    const struct {
        const char* name;
        QByteArray reply;
        LoopbackServer::Ending ending;
    } cases[] = {
        { "200 without a body", Reply(200, {}), LoopbackServer::Ending::Close },
        { "404 without a body", Reply(404, {}), LoopbackServer::Ending::Close },
        { "closed at once", {}, LoopbackServer::Ending::AtOnce },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // AtOnce closes the connection as soon as it is accepted, so the empty reply is never
        // used.
        Answer(c.reply, c.ending);
        RunCheck();
        EXPECT_TRUE(modals.empty());
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
        EXPECT_FALSE(SelfTestOpen());
    }
}

TEST_F(UpdateCheck, ARefusedConnectionBeepsOnceAndGivesTheCode)
{
    // Points the check at a port with no listener, so the connection is refused.
    update::SetUpdateHostForTesting(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
    RunCheck();
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(modals.size(), 1u);
    const QString& text = modals[0].text;
    EXPECT_TRUE(text.startsWith(kErrorStart)) << text.toStdString();
    // Takes what lies between the prefix and the final character: a text ending in "(Code: 404)"
    // gives "404".
    const QString code = text.mid(kErrorStart.size()).chopped(1);
    EXPECT_TRUE(text.endsWith(u')'));
    bool number = false;
    // A refused connection must give a nonzero integer code.
    EXPECT_NE(code.toInt(&number), 0);
    EXPECT_TRUE(number) << code.toStdString();
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
    EXPECT_FALSE(SelfTestOpen());
}

// Each reply must beep once and show the error text with the listed code. That code is the HTTP
// status when a status line exists and 0 otherwise, so a 200 whose version is missing or empty
// gives 200.
TEST_F(UpdateCheck, AReplyThatIsNotTheUpdateDocumentIsACommunicationError)
{
    const struct {
        const char* name;
        QByteArray reply;
        int code;
    } cases[] = {
        { "404 page", Reply(404, "<html><body>Not Found</body></html>"), 404 },
        { "500 with a document", Reply(500, Document("2.0.0", "", "Yes")), 500 },
        { "no version element", Reply(200, "<Update><Free>Yes</Free></Update>"), 200 },
        { "empty version", Reply(200, Document("", "New", "Yes")), 200 },
        { "no status line", "<CurrentVersion>2.0.0</CurrentVersion>\r\n\r\nbody", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modals.clear();
        // beeps and modals are reset for each case, since both gather across checks.
        beeps = 0;
        Answer(c.reply);
        RunCheck();
        EXPECT_EQ(beeps, 1);
        ASSERT_EQ(modals.size(), 1u);
        // For the 404 page, this expects the text to end in "(Code: 404)".
        EXPECT_EQ(modals[0].text, kErrorStart + QString::number(c.code) + ")");
        EXPECT_EQ(OpenUpdateWindow(), nullptr);
        EXPECT_TRUE(opened.urls.isEmpty());
    }
}

} // namespace
} // namespace tessary::test
