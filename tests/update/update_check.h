#pragma once

// What the update-check tests share: the maker's web host played by a server on loopback, the
// addresses handed to the system, the beeps, and every modal that the check shows.

#include "tests/support/fixture.h"
#include "tests/support/url_capture.h"
#include "tests/update/loopback_server.h"
#include "update/update_window.h"

#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace tessary::test {

// An HTTP/1.0 reply with a status and a body.
QByteArray Reply(int status, const QByteArray& body);
// An update document naming a version, with a description and a free value.
QByteArray Document(const QString& version, const QString& description, const QString& free);

class UpdateCheck : public TessaryTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The maker's web host is the loopback server: it answers the next request with the reply
    // in random chunks and closes (or ends as told); held, it sends nothing until released.
    void Answer(QByteArray reply, LoopbackServer::Ending ending = LoopbackServer::Ending::Close);
    void Hold(QByteArray reply);
    QString Host() const;

    // Clicks "Check for Updates" in the self-test window, as the user does; returns once the
    // modal update window has closed.
    void RunCheck();
    // Runs `act` once `ready` holds, checking while events run, inside modal loops too.
    void WhenReady(std::function<bool()> ready, std::function<void()> act);

    // The open update window, or null; never builds one.
    static update::updateWindow* OpenUpdateWindow();
    // Whether any self-test window is open.
    static bool SelfTestOpen();

    // What a modal showed, and what the update window behind it showed at that moment.
    struct Modal {
        QString title, text, informative;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat informativeFormat = Qt::AutoText;
        QString status;
        bool barVisible = true;
        bool selfTestOpen = false;
    };
    std::vector<Modal> modals;
    // The caption of the button that the upgrade dialog is answered with.
    QString dialogAnswer = QStringLiteral("Cancel");
    UrlCapture opened;
    int beeps = 0;
    LoopbackServer server;

private:
    std::vector<std::unique_ptr<QTimer>> timers_;
    std::uint32_t seed_ = 1;
};

} // namespace tessary::test
