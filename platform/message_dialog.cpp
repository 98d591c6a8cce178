/*
 * Shows a MessageDialog as a Qt message box. It maps the icon code, sets the title, message and
 * explanation as plain text, and adds the visible buttons with their roles. It then runs the box
 * modally and maps the clicked Qt button back to the dialog's own button object.
 */
#include "platform/message_dialog.h"

#include "platform/dialogs.h"
#include "platform/window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

QMessageBox::Icon ToQtIcon(std::int32_t code)
{
    switch (code) {
    case 0:
        return QMessageBox::Information;
    case 1:
    case 3:
        return QMessageBox::Warning;
    case 2:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

MessageDialog::MessageDialog(Window& owner)
    : owner_(&owner),
      action_(new MessageDialogButton(QStringLiteral("OK"), true)),
      cancel_(new MessageDialogButton(QStringLiteral("Cancel"), false)),
      alternate_(new MessageDialogButton(QString(), false))
{
}

MessageDialog::~MessageDialog() = default;

Ref<MessageDialogButton> MessageDialog::ShowModal()
{
    RequireMainThread();
    // The box is parented to the owner's widget only while that widget is visible; otherwise it
    // stands alone.
    QWidget* parent
        = owner_->Widget() && owner_->Widget()->isVisible() ? owner_->Widget() : nullptr;
    QMessageBox box(ToQtIcon(icon_), title_, message_, QMessageBox::NoButton, parent);
    // Texts from outside (a server's description) are shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(explanation_);
    // The explanation label is found by Qt's object name; if it isn't found, it keeps Qt's default
    // text format.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);

    // Pairs each added Qt button with the button object it stands for, so the click can be mapped
    // back.
    std::vector<std::pair<QAbstractButton*, Ref<MessageDialogButton>>> shown;
    if (alternate_->Visible())
        shown.emplace_back(
            box.addButton(alternate_->Caption(), QMessageBox::ActionRole), alternate_);
    if (cancel_->Visible()) {
        QPushButton* button = box.addButton(cancel_->Caption(), QMessageBox::RejectRole);
        // Escape answers with the cancel button.
        box.setEscapeButton(button);
        shown.emplace_back(button, cancel_);
    }
    if (action_->Visible()) {
        QPushButton* button = box.addButton(action_->Caption(), QMessageBox::AcceptRole);
        // Return presses the action button.
        box.setDefaultButton(button);
        shown.emplace_back(button, action_);
    }

    RunModal(box);
    for (const auto& [button, which] : shown)
        if (box.clickedButton() == button)
            return which;
    // Reached when the clicked button is none of the shown ones, as when the box closes without a
    // click.
    return nullptr;
}

} // namespace platform
