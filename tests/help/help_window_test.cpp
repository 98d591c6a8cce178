// The help window: its text, its layout and bar, and its single instance behind the accessor.

#include "help/help_text.h"
#include "tests/help/help_fixture.h"
#include "ui/layouts.h"
#include "ui/menubars.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Ref;

TEST(HelpText, HasSixLinesOfTheirLengthsBrokenByEmptyLines)
{
    // Paragraphs are divided by "\r\r", an empty line; no "\n" is used. The paragraph lengths 201
    // + 315 + 477 + 77 + 119 + 45 = 1234, plus five separators of two characters each, give the
    // 1244 characters checked next.
    const QString& text = HelpText();
    EXPECT_EQ(text.size(), 1244);
    // One byte more in UTF-8 than in characters means exactly one character needs two bytes; the
    // checks on the sixth paragraph show that it lies there.
    EXPECT_EQ(text.toUtf8().size(), 1245);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_FALSE(text.endsWith(u'\r'));
    // Without a run of three carriage returns, the split cannot leave a stray "\r" at the start or
    // end of any paragraph.
    EXPECT_FALSE(text.contains(QStringLiteral("\r\r\r")));

    const QStringList lines = text.split(QStringLiteral("\r\r"));
    ASSERT_EQ(lines.size(), 6);
    const struct {
        int length;
        const char* begins;
        const char* ends;
    } expected[] = {
        { 201, "Use this utility to find crossword", "add/delete words from this word set." },
        { 315, "The \"?\" and \"/\" characters are wild cards.  Use",
            "clears the table for the next search." },
        { 477, "When you first start, the application uses",
            "The list is sorted automatically as words are added." },
        { 77, "Click on the \"Use Default Word Set\" button", "revert to the default word set." },
        { 119, "Your word set is reloaded automatically",
            "saved automatically when you quit the utility." },
    };
    // Only the first five paragraphs run this loop, because the sixth holds the non-ASCII
    // character and would fail the ASCII-only check.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const QString& line = lines[i];
        EXPECT_EQ(line.size(), expected[i].length);
        EXPECT_TRUE(line.startsWith(QLatin1String(expected[i].begins))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QLatin1String(expected[i].ends))) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\r'));
        EXPECT_EQ(line.toUtf8().size(), line.size()) << "ASCII only";
        // Every sentence inside a paragraph ends with a full stop and two spaces.
        EXPECT_FALSE(line.contains(QRegularExpression(R"(\. (?! ))")));
        // The pattern above rejects a full stop followed by exactly one space; this one rejects
        // three or more, so the gap after a full stop is exactly two spaces.
        EXPECT_FALSE(line.contains(QRegularExpression(R"(\.   )")));
    }
    EXPECT_EQ(lines[5].size(), 45);
    EXPECT_EQ(lines[5].toUtf8().size(), 46);

    // The layout stream counts the text in bytes.
    const QByteArray stream
        = ui::Stream(ui::TextAreaLayout { { "TextArea1", 20, 20, 283, 360, 0 }, text, {} });
    // After "Text " comes a four-byte big-endian count, 0x000004DD = 1245, which is the UTF-8 byte
    // size and not the 1244 characters.
    EXPECT_TRUE(stream.contains(QByteArray("Text \x00\x00\x04\xDD", 9) + text.toUtf8()));
}

using HelpWindow = HelpTest;

TEST_F(HelpWindow, ShowHelpOpensOneWindowWithTheTextInAnEditableArea)
{
    EXPECT_FALSE(HelpIsOpen());
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    ASSERT_TRUE(HelpIsOpen());
    const Ref<help::Help> help = Help();
    EXPECT_TRUE(help->Widget()->isVisible());
    EXPECT_EQ(help->Title(), u"Help");
    // The content is the area plus a 20-point margin on every side: 20 + 283 + 20 = 323 wide, 20 +
    // 360 + 20 = 400 high.
    EXPECT_EQ(help->Content()->size(), QSize(323, 400));
    EXPECT_FALSE(help->Resizeable());
    EXPECT_TRUE(help->CloseButton());

    const Ref<platform::TextArea> area = help->TextArea1();
    EXPECT_EQ(area->Text(), HelpText());
    EXPECT_EQ(Area()->geometry(), QRect(20, 20, 283, 360));
    // The text holds ten carriage returns (five separators of two), and each one starts a new
    // block, giving 11 blocks.
    EXPECT_EQ(Area()->document()->blockCount(), 11);
    EXPECT_FALSE(Area()->isReadOnly());
    EXPECT_NE(Area()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(Area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Area()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Area()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(Area()->tabChangesFocus());
    EXPECT_FALSE(area->Bold());
    EXPECT_EQ(area->TextFont(), u"System");
    EXPECT_EQ(area->LineSpacing(), 1.0);
    EXPECT_EQ(area->TextUnit(), 0);
    EXPECT_EQ(area->Property("AutomaticallyCheckSpelling"), QVariant(true));
    EXPECT_EQ(area->Property("LimitText"), QVariant(0));
    EXPECT_EQ(area->Property("Styled"), QVariant(false));

    // A second Show Help shows the open window.
    const size_t windows = platform::OpenWindows().size();
    // Choosing the item again must reuse the window: the accessor returns the same object and the
    // count of open windows is unchanged.
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    EXPECT_EQ(Help().get(), help.get());
    EXPECT_EQ(platform::OpenWindows().size(), windows);
}

TEST_F(HelpWindow, EditsLiveOnlyInTheOpenWindow)
{
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()->Widget()));
    Area()->setFocus();
    Area()->moveCursor(QTextCursor::End);
    QTest::keyClick(Area(), Qt::Key_Return);
    QTest::keyClicks(Area(), "Typed here.");
    // The typed Return comes back from Text() as "\r", the same break the shipped text uses.
    EXPECT_EQ(Help()->TextArea1()->Text(), HelpText() + "\rTyped here.");

    const Ref<help::Help> first = Help();
    Help()->Widget()->close();
    EXPECT_FALSE(HelpIsOpen());
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    // After a close, the accessor yields a new object, and the edits made in the old one are gone.
    EXPECT_NE(Help(), first);
    EXPECT_EQ(Help()->TextArea1()->Text(), HelpText());
}

TEST_F(HelpWindow, BarHasFileAndEditOnlyAndIsBuiltOnce)
{
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    QStringList titles;
    for (QAction* action : Help()->Widget()->menuBar()->actions())
        titles << action->menu()->title();
    EXPECT_EQ(titles, (QStringList { "&File", "&Edit" }));
    // The help window's bar is the very object MenuBar2() returns, not a copy.
    EXPECT_EQ(Help()->MenuBar().get(), static_cast<platform::MenuBar*>(MenuBar2().get()));

    // Each accessor finds its item on the bar, of its class.
    const struct {
        const char* name;
        Ref<platform::MenuItem> item;
    } items[] = {
        { "EditMenu", Help()->EditMenu() },
        { "EditSelectAll", Help()->EditSelectAll() },
        { "EditSeparator2", Help()->EditSeparator2() },
        { "EditClear", Help()->EditClear() },
        { "EditPaste", Help()->EditPaste() },
        { "EditCopy", Help()->EditCopy() },
        { "EditCut", Help()->EditCut() },
        { "EditSeparator1", Help()->EditSeparator1() },
        { "EditUndo", Help()->EditUndo() },
        { "FileMenu", Help()->FileMenu() },
        { "FileQuit", Help()->FileQuit() },
        { "FilePrintHelp", Help()->FilePrintHelp() },
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.name);
        ASSERT_TRUE(i.item);
        // Each accessor must return the same object that the bar's Lookup finds under that name.
        EXPECT_EQ(i.item.get(), MenuBar2()->Lookup(QString::fromLatin1(i.name)).get());
    }
    EXPECT_TRUE(dynamic_cast<platform::QuitMenuItem*>(Help()->FileQuit().get()));

    // Closing and opening the window again gives it the same bar.
    const platform::MenuBar* bar = Help()->MenuBar().get();
    // The bar outlives the window: after closing and reopening, the new window holds the same bar
    // object.
    Help()->Close();
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    EXPECT_EQ(Help()->MenuBar().get(), bar);
}

} // namespace
} // namespace tessary::test
