/*
 * Builds the help window. Layouts makes, on first use, the property streams for the window and its
 * text area from layout values and HelpText. Layout sets the menu bar and applies the window
 * stream. CreateControls creates the area, adds it by name, sets it and applies its stream.
 * AddMenuHandlers ties File > Print Help to FilePrintHelp_Action.
 */
#include "help/help_window.h"

#include "help/help_text.h"
#include "help/print_help.h"
#include "platform/menu_access.h"
#include "ui/layouts.h"
#include "ui/menubars.h"

namespace tessary {

namespace {

struct Streams {
    QByteArray window, TextArea1;
};

const Streams& Layouts()
{
    using namespace ui;
    // A function-local static: both streams are built once, on the first call, and every later
    // help window reuses them.
    static const Streams streams = [] {
        Streams s;
        s.window = Stream(WindowLayout { "Help", 323, 400 });
        s.TextArea1
            = Stream(TextAreaLayout { { "TextArea1", 20, 20, 283, 360, 0 }, HelpText(), {} });
        return s;
    }();
    return streams;
}

} // namespace

namespace help {

platform::ClassInfo Help::Class { "Help.Help" };

void Help::Layout()
{
    SetMenuBar(MenuBar2());
    platform::SetProperties(*this, Layouts().window);
}

void Help::CreateControls()
{
    CreateControls0();
}

void Help::CreateControls0()
{
    // The one control that gets a value by code before TextUnit: its line spacing.
    const platform::Ref<platform::TextArea> area = New<platform::TextArea>();
    area->Constructor();
    // TextArea1() finds the area by this name and index 0, so the three calls after this one reach
    // it only because it is added here first.
    AddControl("TextArea1", area);
    TextArea1()->SetLineSpacing(1.0);
    TextArea1()->SetTextUnit(0);
    platform::SetProperties(*TextArea1(), Layouts().TextArea1);
}

platform::Ref<platform::TextArea> Help::TextArea1() const
{
    return ControlAs<platform::TextArea>(u"TextArea1", 0);
}

#define TESSARY_MENU_ITEM(Type, Name) PLATFORM_MENU_ITEM_ACCESSOR(Help, Type, Name)
TESSARY_MENU_ITEM(MenuItem, EditMenu)
TESSARY_MENU_ITEM(MenuItem, EditSelectAll)
TESSARY_MENU_ITEM(MenuItem, EditSeparator2)
TESSARY_MENU_ITEM(MenuItem, EditClear)
TESSARY_MENU_ITEM(MenuItem, EditPaste)
TESSARY_MENU_ITEM(MenuItem, EditCopy)
TESSARY_MENU_ITEM(MenuItem, EditCut)
TESSARY_MENU_ITEM(MenuItem, EditSeparator1)
TESSARY_MENU_ITEM(MenuItem, EditUndo)
TESSARY_MENU_ITEM(MenuItem, FileMenu)
TESSARY_MENU_ITEM(QuitMenuItem, FileQuit)
TESSARY_MENU_ITEM(MenuItem, FilePrintHelp)
#undef TESSARY_MENU_ITEM

void Help::AddMenuHandlers()
{
    AddMenuHandler("FilePrintHelp", &FilePrintHelp_Action);
}

} // namespace help

platform::Ref<help::Help> Help()
{
    return platform::ImplicitWindow<help::Help>();
}

} // namespace tessary
