#include "platform/edit_commands.h"

#include "platform/window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

namespace platform {

namespace {

// A text control of either kind, as the Edit commands see it: what differs between a field and
// an area stays here, so that each command is written once.
class TextControl {
public:
    explicit TextControl(QWidget* widget)
        : line_(qobject_cast<QLineEdit*>(widget)),
          area_(line_ ? nullptr : qobject_cast<QPlainTextEdit*>(widget))
    {
    }
    explicit operator bool() const { return line_ || area_; }

    bool Editable() const { return line_ ? !line_->isReadOnly() : !area_->isReadOnly(); }
    bool HasText() const
    {
        return line_ ? !line_->text().isEmpty() : !area_->document()->isEmpty();
    }
    bool HasSelection() const
    {
        return line_ ? line_->hasSelectedText() : area_->textCursor().hasSelection();
    }
    bool CanUndo() const
    {
        return line_ ? line_->isUndoAvailable() : area_->document()->isUndoAvailable();
    }

    void Undo() const { line_ ? line_->undo() : area_->undo(); }
    void Cut() const { line_ ? line_->cut() : area_->cut(); }
    void Copy() const { line_ ? line_->copy() : area_->copy(); }
    void Paste() const { line_ ? line_->paste() : area_->paste(); }
    void SelectAll() const { line_ ? line_->selectAll() : area_->selectAll(); }
    // Only with a selection: without one, a field's del() removes the character after the cursor.
    void RemoveSelection() const
    {
        line_ ? line_->del() : area_->textCursor().removeSelectedText();
    }

private:
    QLineEdit* line_;
    QPlainTextEdit* area_;
};

bool ClipboardHasText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

struct EditCommand {
    QStringView name;
    bool (*canRun)(const TextControl&);
    void (*run)(const TextControl&);
};

// Changing commands need an editable control, as a read-only one refuses the same keys.
const EditCommand kEditCommands[] = {
    { u"EditUndo", [](const TextControl& t) { return t.Editable() && t.CanUndo(); },
        [](const TextControl& t) { t.Undo(); } },
    { u"EditCut", [](const TextControl& t) { return t.Editable() && t.HasSelection(); },
        [](const TextControl& t) { t.Cut(); } },
    { u"EditCopy", [](const TextControl& t) { return t.HasSelection(); },
        [](const TextControl& t) { t.Copy(); } },
    { u"EditPaste", [](const TextControl& t) { return t.Editable() && ClipboardHasText(); },
        [](const TextControl& t) { t.Paste(); } },
    { u"EditClear", [](const TextControl& t) { return t.Editable() && t.HasSelection(); },
        [](const TextControl& t) { t.RemoveSelection(); } },
    { u"EditSelectAll", [](const TextControl& t) { return t.HasText(); },
        [](const TextControl& t) { t.SelectAll(); } },
};

// The control that has the focus within the window, the one the user sees focused there, even
// while another window is active.
TextControl FocusedText(const Window* window)
{
    QWidget* widget = window && window->IsOpen() ? window->Widget() : nullptr;
    return TextControl(widget ? widget->focusWidget() : nullptr);
}

// The command of that name when it can run on the window's focused text control now, with that
// control; else null.
std::pair<const EditCommand*, TextControl> Runnable(QStringView name, const Window* window)
{
    for (const EditCommand& command : kEditCommands) {
        if (command.name != name)
            continue;
        const TextControl text = FocusedText(window);
        if (text && command.canRun(text))
            return { &command, text };
        break;
    }
    return { nullptr, TextControl(nullptr) };
}

} // namespace

bool CanRunEditCommand(QStringView name, const Window* window)
{
    return Runnable(name, window).first != nullptr;
}

bool RunEditCommand(QStringView name, const Window* window)
{
    const auto [command, text] = Runnable(name, window);
    if (command)
        command->run(text);
    return command != nullptr;
}

} // namespace platform
