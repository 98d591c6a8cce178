// Editing the word list through the word-list window's controls.

#include "tests/support/fixture.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Ref;

// Each test starts from a shown window holding the 48,717 default words. The window is shown so
// that key presses and mouse clicks reach real widgets.
class WordListEditing : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        window = Maintenance();
        window->Default()->Push();
        window->Show();
    }
    void TearDown() override
    {
        window = nullptr;
        TessaryTest::TearDown();
    }

    // The casts take the platform controls' widgets to be a QLineEdit and an item view.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(window->NewWord()->Widget()); }
    QAbstractItemView* List() const
    {
        return static_cast<QAbstractItemView*>(window->Wordwell()->Widget());
    }
    QStringList Rows() const { return test::Rows(*window->Wordwell()); }
    void Type(const QString& word) const
    {
        // Focus is set first so that the typed keys go to the field.
        Field()->setFocus();
        QTest::keyClicks(Field(), word);
    }
    void ClickRow(int row) const
    {
        // The list is refreshed before its model index and visual rectangle are taken.
        window->Wordwell()->Refresh(true);
        const QModelIndex index = List()->model()->index(row, 0);
        // Scrolling brings the row into the viewport, so the click point lies inside a visible
        // rectangle.
        List()->scrollTo(index);
        QTest::mouseClick(
            List()->viewport(), Qt::LeftButton, {}, List()->visualRect(index).center());
    }

    Ref<wordlist::Maintenance> window;
};

TEST_F(WordListEditing, AddingAWordSortsItIntoPlaceAndEmptiesTheField)
{
    Type("podcast");
    // Typing into the field makes Add Word the default button. Pushing it clears both the field
    // and that default state.
    EXPECT_TRUE(window->AddWord()->Default());
    window->AddWord()->Push();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 48718);
    // The count label groups thousands with a comma.
    EXPECT_EQ(window->NumWords()->Text(), u"48,718");
    EXPECT_EQ(Module1::NoWords, 48718);
    EXPECT_TRUE(Field()->text().isEmpty());
    const qsizetype at = rows.indexOf("podcast");
    ASSERT_GT(at, 0);
    // The default set does not contain "podcast", so adding it gives 48,718 rows, and its
    // neighbours show it was sorted into place.
    EXPECT_LT(rows[at - 1], rows[at]);
    EXPECT_LT(rows[at], rows[at + 1]);
    EXPECT_FALSE(window->AddWord()->Default());
}

TEST_F(WordListEditing, AddingAWordAgainGivesTwoNeighbouringRows)
{
    Type("zebra");
    // Return in the field pushes Add Word, the default button. "zebra" is already present, so the
    // list gains an equal neighbour.
    QTest::keyClick(Field(), Qt::Key_Return);
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 48718);
    const qsizetype at = rows.indexOf("zebra");
    EXPECT_EQ(rows[at + 1], u"zebra");
    EXPECT_FALSE(window->AddWord()->Default());
}

TEST_F(WordListEditing, ClickingAWordAndPressingReturnDeletesIt)
{
    const QString second = window->Wordwell()->Cell(1, 0);
    const QString third = window->Wordwell()->Cell(2, 0);
    ClickRow(1);
    EXPECT_TRUE(window->DeleteWord()->Default());
    EXPECT_EQ(window->Wordwell()->ListIndex(), 1);
    // Clicking a row made Delete Selected Word the default, so Return on the list deletes row 1,
    // and the old third word moves up into its place.
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(window->Wordwell()->ListCount(), 48716);
    EXPECT_EQ(window->NumWords()->Text(), u"48,716");
    EXPECT_EQ(window->Wordwell()->Cell(1, 0), third);
    EXPECT_FALSE(Rows().contains(second));
    EXPECT_FALSE(window->DeleteWord()->Default());
}

TEST_F(WordListEditing, APastedWordBeyondALineEditsUsualLimitIsKeptWhole)
{
    // 40,000 characters, more than QLineEdit's default maximum length of 32,767.
    const QString word(40000, u'q');
    QGuiApplication::clipboard()->setText(word);
    Field()->setFocus();
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text().size(), word.size());
    window->AddWord()->Push();
    EXPECT_TRUE(Rows().contains(word));
}

TEST_F(WordListEditing, EntriesThatCannotBeStoredAndDeletesWithoutSelectionChangeNothing)
{
    struct Case {
        const char* name;
        QString text;
    };
    // A pasted line break would split the word in the file; an empty word would end the list.
    const Case cases[]
        = { { "empty", "" }, { "line feed", "two\nwords" }, { "carriage return", "two\rwords" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetText bypasses the keyboard, so line breaks reach the field the way a paste could
        // bring them.
        window->NewWord()->SetText(c.text);
        window->AddWord()->Push();
        EXPECT_EQ(window->Wordwell()->ListCount(), 48717);
        // The list keeps its count and its first row, so nothing was inserted.
        EXPECT_EQ(window->Wordwell()->Cell(0, 0), u"a");
    }
    // With no row selected, deleting must change neither the list nor its count.
    window->Wordwell()->SetListIndex(-1);
    window->DeleteWord()->Push();
    EXPECT_EQ(window->Wordwell()->ListCount(), 48717);
    EXPECT_EQ(window->NumWords()->Text(), u"48,717");
}

TEST_F(WordListEditing, DefaultWordSetReplacesEditsButTheFileWaitsForTheClose)
{
    window->Close();
    window = Maintenance();
    // The list is emptied and given one word, and the close saves exactly that one word.
    window->Wordwell()->DeleteAllRows();
    window->NewWord()->SetText("mine");
    window->AddWord()->Push();
    window->Close();
    ASSERT_EQ(DictionaryLines(), QStringList { "mine" });

    window = Maintenance();
    window->Default()->Push();
    EXPECT_EQ(window->Wordwell()->ListCount(), 48717);
    EXPECT_EQ(window->Wordwell()->Cell(0, 0), u"a");
    EXPECT_EQ(window->Wordwell()->Cell(48716, 0), u"zygote");
    EXPECT_EQ(window->NumWords()->Text(), u"48,717");
    // Using the default set replaces the window's rows but leaves the file alone until the window
    // is closed.
    EXPECT_EQ(DictionaryLines(), QStringList { "mine" });
    window->Close();
    EXPECT_EQ(DictionaryLines().size(), 48717);
}

TEST_F(WordListEditing, ClosingAndShowingAgainGivesTheListAsItWasClosed)
{
    // Deleting one row and adding one word leaves the count at 48,717, which the reopened window
    // must show.
    ClickRow(0);
    window->DeleteWord()->Push();
    Type("Zulu time");
    window->AddWord()->Push();
    const QStringList closed = Rows();
    window->Close();
    window = Maintenance();
    EXPECT_EQ(Rows(), closed);
    EXPECT_EQ(window->NumWords()->Text(), u"48,717");
}

TEST_F(WordListEditing, SortingTheDefaultSetLeavesItsOrder)
{
    const QStringList before = Rows();
    // The list's own sort gives back the file's byte order for every default entry.
    window->Wordwell()->Sort();
    EXPECT_EQ(Rows(), before);
}

} // namespace
} // namespace tessary::test
