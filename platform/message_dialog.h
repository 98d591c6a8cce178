#pragma once

#include "platform/refcounted.h"

#include <QString>

#include <cstdint>

namespace platform {

class Window;

// One button of a message dialog: its caption and whether the dialog shows it.
class MessageDialogButton : public RefCounted {
public:
    MessageDialogButton(QString caption, bool visible)
        : caption_(std::move(caption)), visible_(visible)
    {
    }
    const QString& Caption() const { return caption_; }
    void SetCaption(QString v) { caption_ = std::move(v); }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }

private:
    QString caption_;
    bool visible_;
};

// A modal message dialog over a window: a title, a message, an explanation under it, an icon
// and up to three buttons. The action button ("OK") is shown from the start; the cancel button
// ("Cancel") and the alternate action button are shown once they are made visible.
class MessageDialog : public RefCounted {
public:
    // Window.__New: a dialog for the window, not yet shown.
    explicit MessageDialog(Window& owner);
    ~MessageDialog() override;

    const QString& Title() const { return title_; }
    void SetTitle(QString v) { title_ = std::move(v); }
    const QString& Message() const { return message_; }
    void SetMessage(QString v) { message_ = std::move(v); }
    const QString& Explanation() const { return explanation_; }
    void SetExplanation(QString v) { explanation_ = std::move(v); }
    // The picture: 0 note, 1 caution, 2 stop, 3 alert (drawn as a caution); others show none.
    std::int32_t Icon() const { return icon_; }
    void SetIcon(std::int32_t v) { icon_ = v; }

    // The same object at every call for one dialog.
    const Ref<MessageDialogButton>& ActionButton() const { return action_; }
    const Ref<MessageDialogButton>& CancelButton() const { return cancel_; }
    const Ref<MessageDialogButton>& AlternateActionButton() const { return alternate_; }

    // Shows the dialog modally (a test answers it through the modal hook) and returns the button
    // that was pressed; none when the dialog was closed without one.
    Ref<MessageDialogButton> ShowModal();

private:
    Ref<Window> owner_;
    QString title_, message_, explanation_;
    std::int32_t icon_ = 0;
    Ref<MessageDialogButton> action_, cancel_, alternate_;
};

} // namespace platform
