/*
 * Defines the two menu bars and their shared instances, each built on first use. Each constructor
 * runs its Untitled methods in order, and that order is the order of the menus on the bar. The
 * accessors create a bar on their first call and return the same reference afterwards. Each
 * class's ClassInfo carries a release action that empties the shared variable.
 */
#include "ui/menubars.h"

#include "ui/menu_building.h"

namespace tessary {

using platform::MenuItem;
using platform::Ref;

namespace {

Ref<ui::MenuBar1> menuBar1Instance;
Ref<ui::MenuBar2> menuBar2Instance;

// Releasing a bar clears its shared variable first, then drops the reference.
template<class Bar> void ReleaseBar(Ref<Bar>& instance)
{
    // Moving empties the shared variable before the held reference goes out of scope, so anything
    // reached while the bar is being released finds the variable already empty.
    Ref<Bar> held = std::move(instance);
}

} // namespace

namespace ui {

platform::ClassInfo MenuBar1::Class { "MenuBar1.MenuBar1", [] { ReleaseBar(menuBar1Instance); } };
platform::ClassInfo MenuBar2::Class { "MenuBar2.MenuBar2", [] { ReleaseBar(menuBar2Instance); } };

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void MenuBar1::Untitled0()
{
    BuildFileMenu(*this);
}

void MenuBar1::Untitled1()
{
    // This bar names its first Edit separator UntitledMenu1 and its second UntitledMenu0.
    BuildEditMenu(*this, "UntitledMenu1", "UntitledMenu0");
}

void MenuBar1::Untitled2()
{
    AddMenu(*this, "MaintenanceMenu", "Maintenance");
    AddItem(*this, "MaintenanceMenu", new MenuItem, "MaintenanceShow", "Show Maintenance");
}

void MenuBar1::Untitled3()
{
    AddMenu(*this, "CheckForUpdateMenu", "Check For Update");
    AddItem(*this, "CheckForUpdateMenu", new MenuItem, "CheckForUpdateCheckNow", "Check Now");
}

void MenuBar1::Untitled4()
{
    AddMenu(*this, "HelpMenu", "Tessary Help");
    AddItem(*this, "HelpMenu", new MenuItem, "HelpShowHelp", "Show Help");
    // The About item is an AppleMenuItem, placed in the help menu.
    AddItem(*this, "HelpMenu", new platform::AppleMenuItem, "HelpAbout", "About ...");
}

MenuBar2::MenuBar2()
{
    Untitled0();
    Untitled1();
}

void MenuBar2::Untitled0()
{
    BuildFileMenu(*this);
}

void MenuBar2::Untitled1()
{
    BuildEditMenu(*this, "EditSeparator1", "EditSeparator2");
}

} // namespace ui

Ref<ui::MenuBar1> MenuBar1()
{
    // Stored only once the constructor has built every menu.
    if (!menuBar1Instance)
        menuBar1Instance = Ref<ui::MenuBar1>(new ui::MenuBar1);
    return menuBar1Instance;
}

Ref<ui::MenuBar2> MenuBar2()
{
    if (!menuBar2Instance)
        menuBar2Instance = Ref<ui::MenuBar2>(new ui::MenuBar2);
    return menuBar2Instance;
}

} // namespace tessary
