/*
 * Builds the word-list window. Layout applies the window's own layout stream. CreateControls makes
 * its thirteen controls from the per-control streams of maintenance_layout::Get and binds their
 * events to the handlers of Maintenance. UpdateWordCount copies the word list's row count into
 * Module1::NoWords and the NumWords label, reaching the window through the Maintenance accessor.
 */
#include "wordlist/maintenance.h"

#include "platform/text.h"
#include "ui/controls_building.h"
#include "ui/module1.h"
#include "wordlist/maintenance_layout.h"

namespace tessary {

using platform::Label;
using platform::Listbox;
using platform::PushButton;
using platform::Ref;
using platform::TextField;

namespace wordlist {

platform::ClassInfo Maintenance::Class { "Maintenance.Maintenance" };

void Maintenance::Layout()
{
    platform::SetProperties(*this, maintenance_layout::Get().window);
}

void Maintenance::CreateControls()
{
    CreateControls0();
}

// Controls are made in the order of the indices 0 to 12 that the header's accessors pass to
// ControlAs, which are also the last numbers of their layout rectangles; keep the three in step
// when adding a control.
void Maintenance::CreateControls0()
{
    const maintenance_layout::Streams& s = maintenance_layout::Get();
    Ref<Listbox> wordwell = CreateControl<Listbox>(*this, "Wordwell", s.Wordwell);
    wordwell->Open.Bind(this, &Maintenance::Wordwell_Open);
    wordwell->CellClick.Bind(this, &Maintenance::Wordwell_CellClick);
    CreateControl<Label>(*this, "StaticText1", s.StaticText1);
    CreateControl<Label>(*this, "NumWords", s.NumWords);
    CreateControl<PushButton>(*this, "DeleteWord", s.DeleteWord)
        ->Action.Bind(this, &Maintenance::DeleteWord_Action);
    CreateControl<PushButton>(*this, "AddWord", s.AddWord)
        ->Action.Bind(this, &Maintenance::AddWord_Action);
    CreateControl<TextField>(*this, "NewWord", s.NewWord)
        ->TextChange.Bind(this, &Maintenance::NewWord_TextChange);
    CreateControl<PushButton>(*this, "AddFile", s.AddFile)
        ->Action.Bind(this, &Maintenance::AddFile_Action);
    CreateControl<Label>(*this, "Count", s.Count);
    CreateControl<Label>(*this, "Warning", s.Warning);
    CreateControl<PushButton>(*this, "Default", s.Default)
        ->Action.Bind(this, &Maintenance::Default_Action);
    // Wordwell2 gets no handlers: it only holds the default word set that Default_Action copies
    // into Wordwell.
    CreateControl<Listbox>(*this, "Wordwell2", s.Wordwell2);
    CreateControl<PushButton>(*this, "DevTest", s.DevTest)
        ->Action.Bind(this, &Maintenance::DevTest_Action);
    CreateControl<platform::Separator>(*this, "Separator1", s.Separator1, false);
}

} // namespace wordlist

void UpdateWordCount()
{
    Module1::NoWords = Maintenance()->Wordwell()->ListCount();
    Maintenance()->NumWords()->SetText(platform::Format(Module1::NoWords, u"###,###,###"));
}

} // namespace tessary
