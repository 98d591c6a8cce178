#include "platform/background.h"
#include "platform/dialogs.h"
#include "wordlist/maintenance.h"

namespace tessary::wordlist {

using platform::Ref;

namespace {

// A word is one non-empty line: an empty word would end the list at the next load, and a line
// break would split the word in two.
bool IsStorableWord(const QString& word)
{
    return !word.isEmpty() && !word.contains(u'\n') && !word.contains(u'\r');
}

} // namespace

void Maintenance::Event_Open()
{
    tessary::Maintenance()->Wordwell()->DeleteAllRows();
    tessary::Maintenance()->getPlistSimple();
    UpdateWordCount();
}

void Maintenance::Event_Close()
{
    savePlistSimple();
}

void Maintenance::Wordwell_Open(platform::Listbox&)
{
    Wordwell()->SetSortedColumn(0);
    Wordwell()->SetColumnSortDirection(0, 1);
}

bool Maintenance::Wordwell_CellClick(
    platform::Listbox&, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    DeleteWord()->SetDefault(true);
    return false;
}

void Maintenance::NewWord_TextChange(platform::TextField&)
{
    AddWord()->SetDefault(true);
}

void Maintenance::AddWord_Action(platform::PushButton&)
{
    const QString word = NewWord()->Text();
    if (!IsStorableWord(word)) {
        platform::Beep();
        return;
    }
    Wordwell()->AddRow(word);
    Wordwell()->Refresh(true);
    UpdateWordCount();
    NewWord()->SetText(QString());
    Wordwell()->Sort();
    AddWord()->SetDefault(false);
}

void Maintenance::DeleteWord_Action(platform::PushButton&)
{
    const std::int32_t row = Wordwell()->ListIndex();
    if (row < 0) {
        platform::Beep();
        return;
    }
    Wordwell()->RemoveRow(row);
    UpdateWordCount();
    DeleteWord()->SetDefault(false);
}

void Maintenance::Default_Action(platform::PushButton&)
{
    // Both lists are held for the whole copy: the window may close at a background-task point.
    const Ref<platform::Listbox> words = Wordwell();
    const Ref<platform::Listbox> defaults = Wordwell2();
    words->DeleteAllRows();
    for (std::int32_t i = 0; i <= defaults->ListCount() - 1; ++i) {
        words->AddRow(defaults->Cell(i, 0));
        platform::BackgroundTaskPoint();
    }
    UpdateWordCount();
}

} // namespace tessary::wordlist
