#include "wordlist/dictionary_file.h"

#include "platform/background.h"
#include "platform/dialogs.h"
#include "wordlist/maintenance.h"

namespace tessary {

using platform::Ref;

Ref<platform::FolderItem> DictionaryFile()
{
    return platform::SpecialFolder::Preferences()->Child(QStringLiteral("tessarydictionary.txt"));
}

namespace wordlist {

void Maintenance::getPlistSimple()
{
    const Ref<platform::FolderItem> file = DictionaryFile();
    if (!file->Exists())
        return;
    const Ref<platform::TextInputStream> in = file->OpenAsTextFile();
    if (!in) {
        // Saving over a list that could not be read would lose it: this window leaves it alone.
        if (!fileUnreadable_)
            platform::MsgBox(QStringLiteral("The word list in \"%1\" could not be read. Tessary "
                                            "leaves that file as it is and will not save over it.")
                                 .arg(file->NativePath()));
        fileUnreadable_ = true;
        return;
    }
    const Ref<platform::Listbox> words = Wordwell();
    for (QString line = in->ReadLine(); !line.isEmpty(); line = in->ReadLine())
        words->AddRow(std::move(line));
    in->Close();
}

void Maintenance::savePlistSimple()
{
    if (fileUnreadable_)
        return;
    const Ref<platform::FolderItem> file = DictionaryFile();
    // The new file takes the old one's place only once it is complete, so nothing is deleted
    // first: a crash, a kill or a full disk in the middle leaves the last good list.
    const Ref<platform::TextOutputStream> out = file->CreateTextFile();
    bool saved = false;
    if (out) {
        // This window's list, held for the whole save: the window may close at a
        // background-task point, and its rows are what is written.
        const Ref<platform::Listbox> words = Wordwell();
        for (std::int32_t i = 0; i <= words->ListCount() - 1; ++i) {
            out->WriteLine(words->Cell(i, 0));
            platform::BackgroundTaskPoint();
        }
        saved = out->Close();
    }
    if (!saved)
        platform::MsgBox(
            QStringLiteral("The word list could not be saved to \"%1\".").arg(file->NativePath()));
}

} // namespace wordlist

} // namespace tessary
