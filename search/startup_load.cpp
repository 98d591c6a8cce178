#include "platform/background.h"
#include "search/window1.h"
#include "ui/module1.h"
#include "wordlist/dictionary_file.h"
#include "wordlist/maintenance.h"

namespace tessary::search {

// The start-up load of the word list: from the dictionary file when there is one; on a first
// start, from the default word set, which is then written to the file. Every use of the
// word-list window goes through its accessor; the first one builds it, hidden.
void Window1::Event_Open()
{
    if (DictionaryFile()->Exists()) {
        Maintenance()->Wordwell()->DeleteAllRows();
        Maintenance()->getPlistSimple();
        UpdateWordCount();
    } else {
        for (std::int32_t i = 0; i <= Maintenance()->Wordwell2()->ListCount() - 1; ++i) {
            const platform::Ref<platform::Listbox> words = Maintenance()->Wordwell();
            words->AddRow(Maintenance()->Wordwell2()->Cell(i, 0));
            platform::BackgroundTaskPoint();
        }
        UpdateWordCount();
        Maintenance()->savePlistSimple();
    }
    TryThis()->SetFocus();
}

} // namespace tessary::search
