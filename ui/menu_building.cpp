/*
 * Builds menus on a menu bar. A top-level menu is appended to the bar, and each item is appended
 * to the menu looked up by name with Child, so AddMenu has to run before any AddItem or
 * AddSeparator that names that menu. BuildFileMenu and BuildEditMenu are fixed sequences of these
 * calls.
 */
#include "ui/menu_building.h"

namespace tessary {

using platform::MenuItem;
using platform::Ref;

void AddMenu(platform::MenuBar& bar, const QString& name, const QString& text)
{
    Ref<MenuItem> menu(new MenuItem);
    menu->Name = name;
    menu->AutoEnable = true;
    menu->Text = text;
    menu->KeyboardShortcut = QString();
    // A top-level menu always gets an empty shortcut.
    bar.Append(menu);
}

void AddItem(platform::MenuBar& bar, const QString& menuName, Ref<MenuItem> item,
    const QString& name, const QString& text, const QString& shortcut)
{
    item->Name = name;
    item->AutoEnable = true;
    item->Text = text;
    item->KeyboardShortcut = shortcut;
    // The caller passes the item already made, so a subclass such as the quit item can be added
    // through the same path.
    bar.Child(menuName)->Append(item);
}

void AddSeparator(platform::MenuBar& bar, const QString& menuName, const QString& name)
{
    Ref<MenuItem> item(new MenuItem);
    item->Name = name;
    item->AutoEnable = true;
    // A separator is an item whose text is a single dash; its shortcut is left as the new item has
    // it.
    item->Text = QStringLiteral("-");
    bar.Child(menuName)->Append(item);
}

void BuildFileMenu(platform::MenuBar& bar)
{
    AddMenu(bar, "FileMenu", "&File");
    AddItem(bar, "FileMenu", new MenuItem, "FilePrintHelp", "Print Help", "Cmd+P");
    AddItem(bar, "FileMenu", new platform::QuitMenuItem, "FileQuit", "Quit", "Cmd+Q");
}

void BuildEditMenu(
    platform::MenuBar& bar, const QString& firstSeparator, const QString& secondSeparator)
{
    AddMenu(bar, "EditMenu", "&Edit");
    AddItem(bar, "EditMenu", new MenuItem, "EditUndo", "&Undo", "Cmd+Z");
    AddSeparator(bar, "EditMenu", firstSeparator);
    AddItem(bar, "EditMenu", new MenuItem, "EditCut", "Cu&t", "Cmd+X");
    AddItem(bar, "EditMenu", new MenuItem, "EditCopy", "&Copy", "Cmd+C");
    AddItem(bar, "EditMenu", new MenuItem, "EditPaste", "&Paste", "Cmd+V");
    // Clear has no shortcut, so the default empty one is used.
    AddItem(bar, "EditMenu", new MenuItem, "EditClear", "Clear");
    AddSeparator(bar, "EditMenu", secondSeparator);
    AddItem(bar, "EditMenu", new MenuItem, "EditSelectAll", "Select &All", "Cmd+A");
}

} // namespace tessary
