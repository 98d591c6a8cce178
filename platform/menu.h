#pragma once

#include "platform/refcounted.h"

#include <QString>

#include <vector>

class QKeyEvent;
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
    // The framework shows the item enabled only while something serves it in the window.
    bool AutoEnable = false;

    void Append(Ref<MenuItem> child);
    int Count() const { return int(children_.size()); }
    Ref<MenuItem> Item(int index) const;
    // The direct child with that name, or nil.
    Ref<MenuItem> Child(QStringView name) const;
    // The item with that name anywhere below this one (_Lookup), or nil.
    Ref<MenuItem> Lookup(QStringView name) const;

    bool IsSeparator() const { return Text == u"-"; }
    // Whether the item serves itself with its own Action, which then runs before any handler.
    virtual bool HasAction() const { return false; }
    virtual void Action() { }

private:
    std::vector<Ref<MenuItem>> children_;
};

class MenuBar : public MenuItem { };

// The item that quits: it serves itself with the framework's quit action.
class QuitMenuItem : public MenuItem {
public:
    bool HasAction() const override { return true; }
    void Action() override;
};

// The "About" item; the framework finds it by name wherever it shows it.
class AppleMenuItem : public MenuItem { };

// Builds the Qt menu bar that shows `bar` in `owner`; a chosen item is dispatched by its name.
// Its items' enabling is brought up to date whenever a menu opens, and by RefreshMenuShortcut.
QMenuBar* RealizeMenuBar(const MenuBar& bar, Window& owner);
// Brings the enabling of the bar's items with the key's shortcut up to date; the window calls it
// for the key's ShortcutOverride, which comes before Qt looks the shortcut up.
void RefreshMenuShortcut(QMenuBar& bar, const QKeyEvent& key);

// Whether anything serves the item in the window now, in the order DispatchMenuCommand tries:
// its own action, a handler of the window, one of the application (not while a window is shown
// modally), an Edit command that the window's focused text control can take.
bool MenuCommandServed(const MenuItem& item, const Window* front);

// Dispatches a chosen item to the first that serves it, in that order. A handler that answers
// false passes the item on to the next.
bool DispatchMenuCommand(MenuItem& item, Window* front);

} // namespace platform
