/*
 * Asks the user whether to fetch an announced new version. A modal message dialog names the new
 * and the running version, says whether the upgrade is free or paid, and offers download, website
 * and cancel buttons. The button pressed decides whether the download link or the update host's
 * site is opened, and whether the window closes.
 */
#include "app/app.h"
#include "platform/message_dialog.h"
#include "platform/services.h"
#include "update/update_host.h"
#include "update/update_window.h"

namespace tessary::update {

using platform::MessageDialog;
using platform::MessageDialogButton;
using platform::Ref;

void updateWindow::askUpgrade(
    const QString& version, const QString& description, const QString& download, bool free)
{
    const Ref<MessageDialog> dialog = New<MessageDialog>();
    dialog->SetTitle(QStringLiteral("New version available!"));
    // The message grows piece by piece, read back and set again each time.
    const auto append
        = [&dialog](const QString& piece) { dialog->SetMessage(dialog->Message() + piece); };
    // SetMessage starts the text afresh; each later piece is added through append.
    dialog->SetMessage("Version " + version + " is now available. ");
    append("(You are using version " + App()->ShortVersion() + ".) ");
    if (free) {
        append(QStringLiteral("This is a free upgrade. "));
        append(QStringLiteral("Would you like to automatically download "));
        append(QStringLiteral("this update (using your web browser)?"));
    } else {
        append(QStringLiteral("This is a paid upgrade. "));
        append(QStringLiteral("Would you like to automatically download "));
        append(QStringLiteral("the trial version (using your web browser)?"));
    }
    dialog->SetExplanation(description);
    dialog->CancelButton()->SetVisible(true);
    dialog->AlternateActionButton()->SetCaption(QStringLiteral("Go to Website"));
    dialog->AlternateActionButton()->SetVisible(true);
    dialog->SetIcon(3);

    // The returned button is compared against the dialog's own buttons; any other result leaves
    // the window as it is.
    const Ref<MessageDialogButton> pressed = dialog->ShowModal();
    if (pressed == dialog->CancelButton()) {
        Close();
    } else if (pressed == dialog->ActionButton()) {
        // The download link is opened before the window is closed.
        platform::ShowURL(download);
        Close();
    } else if (pressed == dialog->AlternateActionButton()) {
        // The window stays open: its Cancel button or close box ends it later.
        platform::ShowURL(QStringLiteral("http://") + UpdateHost());
    }
}

} // namespace tessary::update
