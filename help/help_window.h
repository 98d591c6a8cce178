#pragma once

#include "platform/menu.h"
#include "platform/textarea.h"
#include "platform/window.h"

namespace tessary {

namespace help {

// The help window: the help text in one area that the user may edit, under a bar with File and
// Edit only. Each new window shows the text as laid out; edits live only in that window.
class Help : public platform::Window {
public:
    static platform::ClassInfo Class;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::TextArea> TextArea1() const;

    platform::Ref<platform::MenuItem> EditMenu() const;
    platform::Ref<platform::MenuItem> EditSelectAll() const;
    platform::Ref<platform::MenuItem> EditSeparator2() const;
    platform::Ref<platform::MenuItem> EditClear() const;
    platform::Ref<platform::MenuItem> EditPaste() const;
    platform::Ref<platform::MenuItem> EditCopy() const;
    platform::Ref<platform::MenuItem> EditCut() const;
    platform::Ref<platform::MenuItem> EditSeparator1() const;
    platform::Ref<platform::MenuItem> EditUndo() const;
    platform::Ref<platform::MenuItem> FileMenu() const;
    platform::Ref<platform::QuitMenuItem> FileQuit() const;
    platform::Ref<platform::MenuItem> FilePrintHelp() const;
    // Registers File > Print Help, which prints this window's text and closes it.
    void AddMenuHandlers() override;
};

} // namespace help

// The help window's accessor: the open one, or a new one, shown at once.
platform::Ref<help::Help> Help();

} // namespace tessary
