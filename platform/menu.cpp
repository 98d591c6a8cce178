#include "platform/menu.h"

#include "platform/application.h"
#include "platform/edit_commands.h"
#include "platform/runtime.h"
#include "platform/window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

QKeySequence ShortcutOf(const QString& shortcut)
{
    // "Cmd" is the command modifier, which is Ctrl here.
    QString keys = shortcut;
    keys.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"), Qt::CaseInsensitive);
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

// An item's action in one window's bar: chosen, it dispatches the item there; refreshed, it is
// enabled while something serves the item there.
class ItemAction : public QAction {
public:
    ItemAction(Ref<MenuItem> item, Window& owner, QMenu* menu)
        : QAction(item->Text, menu), item_(std::move(item)), owner_(&owner)
    {
        setObjectName(item_->Name);
        setShortcut(ShortcutOf(item_->KeyboardShortcut));
        connect(this, &QAction::triggered, this,
            [item = item_, window = owner_] { DispatchMenuCommand(*item, window); });
    }
    void Refresh() { setEnabled(!item_->AutoEnable || MenuCommandServed(*item_, owner_)); }

private:
    Ref<MenuItem> item_;
    Window* owner_;
};

void RefreshMenu(const QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (auto* item = dynamic_cast<ItemAction*>(action))
            item->Refresh();
}

template<class W> W* OpenOrNull(W* window)
{
    return window && window->IsOpen() ? window : nullptr;
}

const std::function<bool()>* WindowHandler(const MenuItem& item, const Window* window)
{
    return window ? window->MenuHandler(item.Name) : nullptr;
}

// The application's handler of the item; none while a window is shown modally, whose user is
// answering it and not asking for the application's commands.
const std::function<bool()>* AppHandler(const MenuItem& item)
{
    const Application* app = GetAppObject();
    return app && !ModalWindowOpen() ? app->MenuHandler(item.Name) : nullptr;
}

// Runs a copy of the handler, which may go while it runs (its window closing); true when it
// served the command.
bool RunHandler(const std::function<bool()>* handler)
{
    if (!handler)
        return false;
    const std::function<bool()> run = *handler;
    bool handled = false;
    RunEventCode([&] { handled = run(); });
    return handled;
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

void QuitMenuItem::Action()
{
    Quit(0);
}

QMenuBar* RealizeMenuBar(const MenuBar& bar, Window& owner)
{
    auto* menuBar = new QMenuBar;
    for (int m = 0; m < bar.Count(); ++m) {
        const Ref<MenuItem> menuItem = bar.Item(m);
        QMenu* menu = menuBar->addMenu(menuItem->Text);
        menu->setObjectName(menuItem->Name);
        // Enabling is worked out only when it is seen: never while windows are built.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { RefreshMenu(*menu); });
        for (int i = 0; i < menuItem->Count(); ++i) {
            Ref<MenuItem> item = menuItem->Item(i);
            if (item->IsSeparator())
                menu->addSeparator()->setObjectName(item->Name);
            else
                menu->addAction(new ItemAction(std::move(item), owner, menu));
        }
    }
    return menuBar;
}

void RefreshMenuShortcut(QMenuBar& bar, const QKeyEvent& key)
{
    const QKeySequence keys(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* action : bar.findChildren<QAction*>())
        if (auto* item = dynamic_cast<ItemAction*>(action); item && item->shortcut() == keys)
            item->Refresh();
}

bool MenuCommandServed(const MenuItem& item, const Window* front)
{
    const Window* window = OpenOrNull(front);
    return item.HasAction() || WindowHandler(item, window) || AppHandler(item)
        || CanRunEditCommand(item.Name, window);
}

bool DispatchMenuCommand(MenuItem& item, Window* front)
{
    RequireMainThread();
    Ref<MenuItem> keep(&item);
    if (item.HasAction()) {
        RunEventCode([&] { item.Action(); });
        return true;
    }
    const Ref<Window> window(OpenOrNull(front));
    if (RunHandler(WindowHandler(item, window.get())))
        return true;
    const Ref<Application> app(GetAppObject()); // kept while its handler runs
    if (RunHandler(AppHandler(item)))
        return true;
    return RunEditCommand(item.Name, window.get());
}

} // namespace platform
