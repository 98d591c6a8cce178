/*
 * Runs modal dialogs and the alert sound, each through a hook a test can install in place of a
 * person or the speaker.
 */
#include "platform/dialogs.h"

#include "platform/exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace platform {

namespace {
ModalHook modalHook;
std::function<void()> beepHook;
} // namespace

void SetModalHook(ModalHook hook)
{
    modalHook = std::move(hook);
}

int RunModal(QDialog& dialog)
{
    RequireMainThread();
    // The zero-delay timer fires only once exec's event loop runs, so the hook sees the dialog
    // already shown.
    if (modalHook)
        QTimer::singleShot(0, &dialog, [&dialog] { modalHook(dialog); });
    return dialog.exec();
}

void MsgBox(const QString& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    RunModal(box);
}

void SetBeepHook(std::function<void()> hook)
{
    beepHook = std::move(hook);
}

void Beep()
{
    if (beepHook)
        beepHook();
    else
        QApplication::beep();
}

} // namespace platform
