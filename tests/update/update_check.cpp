/*
 * Builds the replies the loopback server plays, and the fixture that drives update checks through
 * the self-test window. SetUp points the update host at the server and installs hooks that count
 * beeps and record each modal before answering it. Answer and Hold load the server's script, and
 * RunCheck starts the check and returns when its modal loop ends. WhenReady runs test code from
 * inside that loop by polling, and TearDown drops those pollers before resetting the host.
 */
#include "tests/update/update_check.h"

#include "app/startup.h"
#include "platform/dialogs.h"
#include "update/self_test.h"
#include "update/update_host.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>

namespace tessary::test {

QByteArray Reply(int status, const QByteArray& body)
{
    // Content-Length always matches the body and the reason phrase is always "Status", so
    // Reply(404, {}) ends with "Content-Length: 0" and a blank line.
    return "HTTP/1.0 " + QByteArray::number(status) + " Status\r\n" + "Content-Type: text/xml\r\n"
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray Document(const QString& version, const QString& description, const QString& free)
{
    // Values go in unescaped, so markup in a description arrives as element text inside
    // Description.
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>") + version
        + "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>" + free
        + "</Free>\n</Update>\n")
        .toUtf8();
}

void UpdateCheck::SetUp()
{
    TessaryTest::SetUp();
    EarlyStartup();
    update::SetUpdateHostForTesting(Host());
    platform::SetBeepHook([this] { ++beeps; });
    platform::SetModalHook([this](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_NE(box, nullptr);
        Modal modal;
        modal.title = box->windowTitle();
        modal.text = box->text();
        modal.informative = box->informativeText();
        modal.icon = box->icon();
        // The informative label is looked up by object name; if it is not found, the format stays
        // AutoText.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            modal.informativeFormat = label->textFormat();
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            modal.buttons << button->text();
            if (button->text() == dialogAnswer)
                answer = button;
        }
        // Recorded before any button is clicked, so the snapshot shows what stood behind the box
        // while it was up.
        modal.selfTestOpen = SelfTestOpen();
        if (update::updateWindow* window = OpenUpdateWindow()) {
            modal.status = window->StaticText1()->Text();
            modal.barVisible = window->ProgressBar1()->Visible();
        }
        modals.push_back(modal);
        // A message box has its OK only; the upgrade dialog is answered as the test says.
        if (box->buttons().size() == 1)
            box->buttons().front()->click();
        else if (answer)
            answer->click();
        else
            ADD_FAILURE() << "no button " << dialogAnswer.toStdString();
    });
}

void UpdateCheck::TearDown()
{
    // Cleared first, so no leftover poller fires during teardown.
    timers_.clear();
    update::SetUpdateHostForTesting({});
    TessaryTest::TearDown();
}

void UpdateCheck::Answer(QByteArray reply, LoopbackServer::Ending ending)
{
    // Each reply gets the next seed, so chunk sizes differ from one reply to the next yet repeat
    // from run to run.
    server.Play({ std::move(reply), ending }, seed_++);
}

void UpdateCheck::Hold(QByteArray reply)
{
    // Its first byte goes out, so that the client waits for the rest; released, the rest goes
    // out at once.
    server.Play({ std::move(reply), LoopbackServer::Ending::Close, 1 << 16, 1 }, seed_++);
}

QString UpdateCheck::Host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(server.Port());
}

void UpdateCheck::RunCheck()
{
    // A check that never ends would hang the test: close the window and say so.
    QTimer guard;
    // The guard fires inside the modal loop that Push starts; as a local, it is destroyed, and so
    // stopped, once Push returns.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the update window did not close";
        if (update::updateWindow* window = OpenUpdateWindow())
            window->Close();
    });
    guard.start(10000);
    selfTest()->PushButton1()->Push();
}

void UpdateCheck::WhenReady(std::function<bool()> ready, std::function<void()> act)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* raw = timer.get();
    // The 2 ms poll also fires inside nested modal loops; stopping before act makes act run only
    // once.
    QObject::connect(raw, &QTimer::timeout, [raw, ready, act] {
        if (!ready())
            return;
        raw->stop();
        act();
    });
    raw->start(2);
    // Kept until TearDown, since the timer must outlive this call.
    timers_.push_back(std::move(timer));
}

update::updateWindow* UpdateCheck::OpenUpdateWindow()
{
    return static_cast<update::updateWindow*>(
        platform::GetImplicitWindow(update::updateWindow::Class));
}

bool UpdateCheck::SelfTestOpen()
{
    for (const platform::Ref<platform::Window>& window : platform::OpenWindows())
        if (dynamic_cast<update::selfTest*>(window.get()))
            return true;
    return false;
}

} // namespace tessary::test
