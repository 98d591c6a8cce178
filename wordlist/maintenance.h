#pragma once

#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/window.h"

namespace tessary {

namespace wordlist {

// The word-list window. Its list Wordwell holds the word list; the list Wordwell2, beyond the
// right edge, holds the default word set. Built hidden by its first use; the list is loaded from
// the dictionary file whenever the window is built and written to it whenever the window closes.
class Maintenance : public platform::Window {
public:
    static platform::ClassInfo Class;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::Listbox> Wordwell() const
    {
        return ControlAs<platform::Listbox>(u"Wordwell", 0);
    }
    platform::Ref<platform::Label> StaticText1() const
    {
        return ControlAs<platform::Label>(u"StaticText1", 1);
    }
    platform::Ref<platform::Label> NumWords() const
    {
        return ControlAs<platform::Label>(u"NumWords", 2);
    }
    platform::Ref<platform::PushButton> DeleteWord() const
    {
        return ControlAs<platform::PushButton>(u"DeleteWord", 3);
    }
    platform::Ref<platform::PushButton> AddWord() const
    {
        return ControlAs<platform::PushButton>(u"AddWord", 4);
    }
    platform::Ref<platform::TextField> NewWord() const
    {
        return ControlAs<platform::TextField>(u"NewWord", 5);
    }
    platform::Ref<platform::PushButton> AddFile() const
    {
        return ControlAs<platform::PushButton>(u"AddFile", 6);
    }
    platform::Ref<platform::Label> Count() const { return ControlAs<platform::Label>(u"Count", 7); }
    platform::Ref<platform::Label> Warning() const
    {
        return ControlAs<platform::Label>(u"Warning", 8);
    }
    platform::Ref<platform::PushButton> Default() const
    {
        return ControlAs<platform::PushButton>(u"Default", 9);
    }
    platform::Ref<platform::Listbox> Wordwell2() const
    {
        return ControlAs<platform::Listbox>(u"Wordwell2", 10);
    }
    platform::Ref<platform::PushButton> DevTest() const
    {
        return ControlAs<platform::PushButton>(u"DevTest", 11);
    }
    platform::Ref<platform::Separator> Separator1() const
    {
        return ControlAs<platform::Separator>(u"Separator1", 12);
    }

    void Wordwell_Open(platform::Listbox& sender);
    bool Wordwell_CellClick(platform::Listbox& sender, std::int32_t row, std::int32_t column,
        std::int32_t x, std::int32_t y);
    void DeleteWord_Action(platform::PushButton& sender);
    void AddWord_Action(platform::PushButton& sender);
    void NewWord_TextChange(platform::TextField& sender);
    // Developer operation: sorts the list by a header click and removes every repeated word.
    void AddFile_Action(platform::PushButton& sender);
    void Default_Action(platform::PushButton& sender);
    // Developer operation: shows the first word that stands in two neighbouring rows and sets
    // Module1.P to the second of them.
    void DevTest_Action(platform::PushButton& sender);

    void Event_Open() override;
    void Event_Close() override;

    // Appends the words of the dictionary file to Wordwell, in file order, up to the first
    // empty line; a missing file adds nothing.
    void getPlistSimple();
    // Replaces the dictionary file with the rows of Wordwell; tells the user when it cannot.
    void savePlistSimple();
    // Reads no file: the removal of repeated words calls it first, and it does nothing.
    void getNewFileData();

private:
    // The file exists but could not be read: it is left alone.
    bool fileUnreadable_ = false;
};

} // namespace wordlist

// The word-list window's accessor: the open window, or a new one, built hidden.
inline platform::Ref<wordlist::Maintenance> Maintenance()
{
    return platform::ImplicitWindow<wordlist::Maintenance>();
}

// The count update that ends every change of the word list: Module1.NoWords takes the row
// count of the word list, and the window's NumWords label shows it.
void UpdateWordCount();

} // namespace tessary
