// The main window: its layout and the start-up load of the word list.

#include "platform/runtime.h"
#include "tests/search/search_fixture.h"
#include "ui/menubars.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>

namespace tessary::test {
namespace {

// Adds nothing to MainWindowTest. Each test controls the dictionary file before calling Open.
class StartupLoad : public MainWindowTest { };

// With no file in the fresh config folder, start-up copies the default set and writes it out:
// 48,717 lines from "a" to "zygote", the last one ending in a newline.
TEST_F(StartupLoad, FirstStartCopiesTheDefaultSetAndWritesTheFile)
{
    Open();
    const QStringList lines = DictionaryLines();
    ASSERT_EQ(lines.size(), 48717);
    EXPECT_EQ(lines.first(), u"a");
    EXPECT_EQ(lines.last(), u"zygote");
    EXPECT_TRUE(ReadDictionary().endsWith("zygote\n"));
    EXPECT_EQ(Maintenance()->Wordwell()->ListCount(), 48717);
    // The count is shown with a thousands separator, while NoWords holds the plain number.
    EXPECT_EQ(Maintenance()->NumWords()->Text(), u"48,717");
    EXPECT_EQ(Module1::NoWords, 48717);
    EXPECT_FALSE(Maintenance()->Visible());
}

TEST_F(StartupLoad, NormalStartLoadsTheFileOnceInFileOrder)
{
    // Duplicates, mixed case and unsorted order are kept as written.
    WriteDictionary(QStringList { "zulu", "alpha", "Mike", "alpha" });
    const QByteArray before = ReadDictionary();
    Open();
    EXPECT_EQ(Rows(*Maintenance()->Wordwell()), (QStringList { "zulu", "alpha", "Mike", "alpha" }));
    EXPECT_EQ(Maintenance()->NumWords()->Text(), u"4");
    // A byte-for-byte comparison shows that a normal start does not rewrite the file.
    EXPECT_EQ(ReadDictionary(), before);
}

TEST_F(StartupLoad, AnEmptyFileIsAnEmptyListAndIsNotRewritten)
{
    WriteDictionary(QByteArray());
    // Both the modification time and the metadata change time are recorded, so any rewrite or
    // replacement of the empty file would show up.
    const QDateTime written = QFileInfo(DictionaryPath()).lastModified();
    const auto inode = QFileInfo(DictionaryPath()).fileTime(QFileDevice::FileMetadataChangeTime);
    Open();
    EXPECT_EQ(Maintenance()->Wordwell()->ListCount(), 0);
    EXPECT_EQ(Maintenance()->NumWords()->Text(), u"0");
    EXPECT_EQ(Module1::NoWords, 0);
    EXPECT_EQ(QFileInfo(DictionaryPath()).lastModified(), written);
    EXPECT_EQ(QFileInfo(DictionaryPath()).fileTime(QFileDevice::FileMetadataChangeTime), inode);
    // An empty list still yields the closing row.
    EXPECT_EQ(Search("me?t"), QStringList { kClosingRow });
}

TEST_F(StartupLoad, TheWindowIsLaidOutWithTheFocusInThePatternField)
{
    WriteDictionary(QStringList { "word" });
    Open();
    EXPECT_EQ(window->Title(), u"Tessary");
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Content()->size(), QSize(300, 400));
    EXPECT_TRUE(window->Widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes fix the window's size, which matches only the minimize hint
    // being set.
    EXPECT_EQ(window->Widget()->minimumSize(), window->Widget()->maximumSize());
    EXPECT_EQ(window->Widget()->focusWidget(), Field());
    EXPECT_TRUE(window->Start()->Default());
    EXPECT_EQ(window->Start()->Caption(), u"Start");
    // The text uses "\r" as its line break, and it counts toward the 82 characters.
    EXPECT_EQ(window->StaticText4()->Text(),
        "Use ? or / for unknown letter.\rSearch for me?t or me/t finds meat, meet, and melt.");
    EXPECT_EQ(window->StaticText4()->Text().size(), 82);
    EXPECT_EQ(window->MyList()->ColumnAlignment(0), 2);
    EXPECT_EQ(window->MyList()->ListCount(), 0);
    // The window's menu bar is the same object that MenuBar1 returns, not a copy.
    EXPECT_EQ(window->MenuBar().get(), static_cast<platform::MenuBar*>(MenuBar1().get()));
}

TEST_F(StartupLoad, MenuItemAccessorsFindEveryItemOfTheBarAsItsClass)
{
    WriteDictionary(QStringList { "word" });
    Open();
    const std::pair<const char*, platform::Ref<platform::MenuItem>> items[] = {
        { "HelpMenu", window->HelpMenu() },
        { "HelpAbout", window->HelpAbout() },
        { "HelpShowHelp", window->HelpShowHelp() },
        { "CheckForUpdateMenu", window->CheckForUpdateMenu() },
        { "CheckForUpdateCheckNow", window->CheckForUpdateCheckNow() },
        { "MaintenanceMenu", window->MaintenanceMenu() },
        { "MaintenanceShow", window->MaintenanceShow() },
        { "EditMenu", window->EditMenu() },
        { "EditSelectAll", window->EditSelectAll() },
        { "UntitledMenu0", window->UntitledMenu0() },
        { "EditClear", window->EditClear() },
        { "EditPaste", window->EditPaste() },
        { "EditCopy", window->EditCopy() },
        { "EditCut", window->EditCut() },
        { "UntitledMenu1", window->UntitledMenu1() },
        { "EditUndo", window->EditUndo() },
        { "FileMenu", window->FileMenu() },
        { "FileQuit", window->FileQuit() },
        { "FilePrintHelp", window->FilePrintHelp() },
    };
    // ASSERT_TRUE stops at the first null accessor, so Name is never read through a null item.
    for (const auto& [name, item] : items) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Name, QLatin1String(name));
    }
    EXPECT_TRUE(window->HelpAbout());
    EXPECT_TRUE(window->FileQuit());
}

TEST_F(StartupLoad, ClosingTheMainWindowQuitsAndSavesTheWordList)
{
    WriteDictionary(QStringList { "old" });
    Open();
    // The row is added only in the list and is not written to the file, so the expected file
    // contents must come from saving on close.
    Maintenance()->Wordwell()->AddRow("new");
    window->Close();
    EXPECT_TRUE(platform::IsQuitting());
    EXPECT_EQ(platform::ExitStatus(), 0);
    EXPECT_TRUE(platform::OpenWindows().empty());
    // The saved file keeps list order, with the added row last.
    EXPECT_EQ(DictionaryLines(), (QStringList { "old", "new" }));
}

} // namespace
} // namespace tessary::test
