/*
 * Builds the main search window. On first use, one serialized layout stream is made for the window
 * and for each of its four controls. Layout applies the window stream and the menu bar.
 * CreateControls0 then builds each control from its stream and binds its events to Window1's
 * handlers. The accessors find the controls by name, using their creation index as a hint. The
 * same file defines the menu item accessors, the Print Help handler, the quit-on-close event and
 * the tessary::Window1() accessor.
 */
#include "search/window1.h"

#include "help/print_help.h"
#include "platform/menu_access.h"
#include "platform/runtime.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "ui/menubars.h"

namespace tessary {

using platform::Label;
using platform::Listbox;
using platform::MenuItem;
using platform::PushButton;
using platform::Ref;
using platform::TextField;

namespace {

struct Streams {
    QByteArray window, TryThis, Start, StaticText4, MyList;
};

const Streams& Layout()
{
    using namespace ui;
    // The streams are built only once, on the first call, and every later window reuses them. A
    // function-local static makes this first build thread-safe.
    static const Streams streams = [] {
        const Font helveticaBold { QStringLiteral("Helvetica Neue"), true };
        Streams s;
        WindowLayout window { "Tessary", 300, 400 };
        window.minimizeButton = true;
        s.window = Stream(window);
        s.TryThis
            = Stream(TextFieldLayout { { "TryThis", 51, 109, 198, 25, 0 }, 2, helveticaBold });
        s.Start = Stream(PushButtonLayout { { "Start", 97, 151, 108, 20, 1 }, "Start", true, false,
            { QStringLiteral("System"), true } });
        s.StaticText4 = Stream(LabelLayout { { "StaticText4", 45, 36, 212, 55, 2 },
            "Use ? or / for unknown letter.\rSearch for me?t or me/t finds meat, meet, and melt.",
            1, { 0, 0, 0 }, true, helveticaBold });
        s.MyList = Stream(ListboxLayout { { "MyList", 51, 193, 198, 187, 3 }, false, 0, {}, {} });
        return s;
    }();
    return streams;
}

} // namespace

namespace search {

platform::ClassInfo Window1::Class { "Window1.Window1" };

void Window1::Layout()
{
    // Layout runs before CreateControls, so the menu bar and window properties are in place before
    // any control exists.
    SetMenuBar(MenuBar1());
    platform::SetProperties(*this, tessary::Layout().window);
}

void Window1::CreateControls()
{
    CreateControls0();
}

void Window1::CreateControls0()
{
    const Streams& s = tessary::Layout();
    // The accessors below pass hints 0 to 3. These hold only while the controls are created in
    // this order; any other order falls back to a scan by name.
    CreateControl<TextField>(*this, "TryThis", s.TryThis)
        ->TextChange.Bind(this, &Window1::TryThis_TextChange);
    CreateControl<PushButton>(*this, "Start", s.Start)->Action.Bind(this, &Window1::Start_Action);
    CreateControl<Label>(*this, "StaticText4", s.StaticText4);
    CreateControl<Listbox>(*this, "MyList", s.MyList)->Open.Bind(this, &Window1::MyList_Open);
}

Ref<TextField> Window1::TryThis() const
{
    // A hint of 0 finds TryThis with one name comparison when it is the first control created.
    return ControlAs<TextField>(u"TryThis", 0);
}

Ref<PushButton> Window1::Start() const
{
    return ControlAs<PushButton>(u"Start", 1);
}

Ref<Label> Window1::StaticText4() const
{
    return ControlAs<Label>(u"StaticText4", 2);
}

Ref<Listbox> Window1::MyList() const
{
    return ControlAs<Listbox>(u"MyList", 3);
}

// Each use defines one of the menu item accessors declared in the header. The #undef keeps the
// macro from spreading past this list.
#define TESSARY_MENU_ITEM(Type, Name) PLATFORM_MENU_ITEM_ACCESSOR(Window1, Type, Name)
TESSARY_MENU_ITEM(MenuItem, HelpMenu)
TESSARY_MENU_ITEM(AppleMenuItem, HelpAbout)
TESSARY_MENU_ITEM(MenuItem, HelpShowHelp)
TESSARY_MENU_ITEM(MenuItem, CheckForUpdateMenu)
TESSARY_MENU_ITEM(MenuItem, CheckForUpdateCheckNow)
TESSARY_MENU_ITEM(MenuItem, MaintenanceMenu)
TESSARY_MENU_ITEM(MenuItem, MaintenanceShow)
TESSARY_MENU_ITEM(MenuItem, EditMenu)
TESSARY_MENU_ITEM(MenuItem, EditSelectAll)
TESSARY_MENU_ITEM(MenuItem, UntitledMenu0)
TESSARY_MENU_ITEM(MenuItem, EditClear)
TESSARY_MENU_ITEM(MenuItem, EditPaste)
TESSARY_MENU_ITEM(MenuItem, EditCopy)
TESSARY_MENU_ITEM(MenuItem, EditCut)
TESSARY_MENU_ITEM(MenuItem, UntitledMenu1)
TESSARY_MENU_ITEM(MenuItem, EditUndo)
TESSARY_MENU_ITEM(MenuItem, FileMenu)
TESSARY_MENU_ITEM(QuitMenuItem, FileQuit)
TESSARY_MENU_ITEM(MenuItem, FilePrintHelp)
#undef TESSARY_MENU_ITEM

void Window1::AddMenuHandlers()
{
    // This is the only handler the window registers. Other item names get no handler from this
    // window.
    AddMenuHandler("FilePrintHelp", &FilePrintHelp_Action);
}

void Window1::Event_Close()
{
    // Closing the main window ends the application with status 0.
    platform::Quit(0);
}

} // namespace search

Ref<search::Window1> Window1()
{
    // Returns the open implicit Window1, or builds, registers and opens a new one when none is
    // open.
    return platform::ImplicitWindow<search::Window1>();
}

} // namespace tessary
