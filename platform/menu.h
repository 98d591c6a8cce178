#pragma once

#include "platform/refcounted.h"

#include <QString>

#include <vector>

class QMenuBar;

namespace platform {

class Window;

// A menu item, a menu (an item with children) or a menu bar (whose children are the menus).
// Built once by the system and not changed afterwards.
class MenuItem : public RefCounted {
public:
    QString Name;
    QString Text; // the caption; "&" marks the mnemonic, "-" makes a separator
    QString KeyboardShortcut; // "Cmd+P": the command modifier with that key; empty for none
    bool AutoEnable = false;

    void Append(Ref<MenuItem> child);
    int Count() const { return int(children_.size()); }
    Ref<MenuItem> Item(int index) const;
    // The direct child with that name, or nil.
    Ref<MenuItem> Child(QStringView name) const;
    // The item with that name anywhere below this one (_Lookup), or nil.
    Ref<MenuItem> Lookup(QStringView name) const;

    bool IsSeparator() const { return Text == u"-"; }
    // The item's own action, run before any handler; true when it served the command itself.
    virtual bool Action() { return false; }

private:
    std::vector<Ref<MenuItem>> children_;
};

class MenuBar : public MenuItem { };

// The item that quits: it serves itself with the framework's quit action.
class QuitMenuItem : public MenuItem {
public:
    bool Action() override;
};

// The "About" item; the framework finds it by name wherever it shows it.
class AppleMenuItem : public MenuItem { };

// Builds the Qt menu bar that shows `bar` in `owner`; a chosen item is dispatched by its name.
QMenuBar* RealizeMenuBar(const MenuBar& bar, Window& owner);

// Dispatches a chosen item: its own action, else the handler registered under its name on the
// window, else the application's, else the framework's Edit commands on the focused text. A
// handler that answers false passes the item on to the next.
bool DispatchMenuCommand(MenuItem& item, Window* front);

} // namespace platform
