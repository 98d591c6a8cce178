#include "platform/menu.h"

#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace platform {

namespace {

// An Edit command on a text control of either kind; `clear` removes the selection.
template<class Edit> bool EditText(Edit* edit, QStringView name, void (*clear)(Edit*))
{
    if (name == u"EditUndo")
        edit->undo();
    else if (name == u"EditCut")
        edit->cut();
    else if (name == u"EditCopy")
        edit->copy();
    else if (name == u"EditPaste")
        edit->paste();
    else if (name == u"EditClear")
        clear(edit);
    else if (name == u"EditSelectAll")
        edit->selectAll();
    else
        return false;
    return true;
}

// The Edit commands that the framework itself carries out on the focused text control.
bool RunEditCommand(QStringView name)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return EditText<QLineEdit>(line, name, [](QLineEdit* edit) { edit->del(); });
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus))
        return EditText<QPlainTextEdit>(
            text, name, [](QPlainTextEdit* edit) { edit->textCursor().removeSelectedText(); });
    return false;
}

QKeySequence ShortcutOf(const QString& shortcut)
{
    // "Cmd" is the command modifier, which is Ctrl here.
    QString keys = shortcut;
    keys.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

} // namespace

void MenuItem::Append(Ref<MenuItem> child)
{
    children_.push_back(std::move(child));
}

Ref<MenuItem> MenuItem::Item(int index) const
{
    return index >= 0 && index < Count() ? children_[size_t(index)] : Ref<MenuItem>();
}

Ref<MenuItem> MenuItem::Child(QStringView name) const
{
    for (const Ref<MenuItem>& child : children_)
        if (child->Name == name)
            return child;
    return nullptr;
}

Ref<MenuItem> MenuItem::Lookup(QStringView name) const
{
    for (const Ref<MenuItem>& child : children_) {
        if (child->Name == name)
            return child;
        if (Ref<MenuItem> found = child->Lookup(name))
            return found;
    }
    return nullptr;
}

bool QuitMenuItem::Action()
{
    Quit(0);
    return true;
}

QMenuBar* RealizeMenuBar(const MenuBar& bar, Window& owner)
{
    auto* menuBar = new QMenuBar;
    for (int m = 0; m < bar.Count(); ++m) {
        const Ref<MenuItem> menuItem = bar.Item(m);
        QMenu* menu = menuBar->addMenu(menuItem->Text);
        menu->setObjectName(menuItem->Name);
        for (int i = 0; i < menuItem->Count(); ++i) {
            Ref<MenuItem> item = menuItem->Item(i);
            if (item->IsSeparator()) {
                menu->addSeparator()->setObjectName(item->Name);
                continue;
            }
            QAction* action = menu->addAction(item->Text);
            action->setObjectName(item->Name);
            action->setShortcut(ShortcutOf(item->KeyboardShortcut));
            Window* window = &owner;
            QObject::connect(action, &QAction::triggered, action,
                [item, window] { DispatchMenuCommand(*item, window); });
        }
    }
    return menuBar;
}

bool DispatchMenuCommand(MenuItem& item, Window* front)
{
    RequireMainThread();
    Ref<MenuItem> keep(&item);
    bool handled = false;
    RunEventCode([&] { handled = item.Action(); });
    if (handled)
        return true;
    // A handler that answers false has not served the command: it goes on to the next one.
    Ref<Window> window(front && front->IsOpen() ? front : nullptr);
    if (const std::function<bool()>* handler = window ? window->MenuHandler(item.Name) : nullptr) {
        const std::function<bool()> run = *handler;
        RunEventCode([&] { handled = run(); });
        if (handled)
            return true;
    }
    Ref<Application> app(GetAppObject());
    if (const std::function<bool()>* handler = app ? app->MenuHandler(item.Name) : nullptr) {
        const std::function<bool()> run = *handler;
        RunEventCode([&] { handled = run(); });
        if (handled)
            return true;
    }
    return RunEditCommand(item.Name);
}

} // namespace platform
