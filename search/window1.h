#pragma once

#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace tessary {

namespace search {

// The main window: the pattern field TryThis, the default button Start, a hint and the result
// list MyList. Its open event loads the word list at start-up; closing it quits.
class Window1 : public platform::Window {
public:
    static platform::ClassInfo Class;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::TextField> TryThis() const;
    platform::Ref<platform::PushButton> Start() const;
    platform::Ref<platform::Label> StaticText4() const;
    platform::Ref<platform::Listbox> MyList() const;

    void TryThis_TextChange(platform::TextField& sender);
    void Start_Action(platform::PushButton& sender);
    void MyList_Open(platform::Listbox& sender);

    platform::Ref<platform::MenuItem> HelpMenu() const;
    platform::Ref<platform::AppleMenuItem> HelpAbout() const;
    platform::Ref<platform::MenuItem> HelpShowHelp() const;
    platform::Ref<platform::MenuItem> CheckForUpdateMenu() const;
    platform::Ref<platform::MenuItem> CheckForUpdateCheckNow() const;
    platform::Ref<platform::MenuItem> MaintenanceMenu() const;
    platform::Ref<platform::MenuItem> MaintenanceShow() const;
    platform::Ref<platform::MenuItem> EditMenu() const;
    platform::Ref<platform::MenuItem> EditSelectAll() const;
    platform::Ref<platform::MenuItem> UntitledMenu0() const;
    platform::Ref<platform::MenuItem> EditClear() const;
    platform::Ref<platform::MenuItem> EditPaste() const;
    platform::Ref<platform::MenuItem> EditCopy() const;
    platform::Ref<platform::MenuItem> EditCut() const;
    platform::Ref<platform::MenuItem> UntitledMenu1() const;
    platform::Ref<platform::MenuItem> EditUndo() const;
    platform::Ref<platform::MenuItem> FileMenu() const;
    platform::Ref<platform::QuitMenuItem> FileQuit() const;
    platform::Ref<platform::MenuItem> FilePrintHelp() const;
    // Registers File > Print Help, which prints the help window's text.
    void AddMenuHandlers() override;

    void Event_Open() override;
    void Event_Close() override;

    // Lists every word of the word list that fits the pattern in TryThis, from row Module1.P
    // on, then the closing row.
    void SearchForWord();
};

} // namespace search

// The main window's accessor.
platform::Ref<search::Window1> Window1();

} // namespace tessary
