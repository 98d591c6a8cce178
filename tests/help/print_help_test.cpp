// File > Print Help from either window: the printed pages read back from a PDF, and the help
// window closed afterwards.

#include "help/about_box.h"
#include "help/help_text.h"
#include "platform/background.h"
#include "platform/menu.h"
#include "tests/help/help_fixture.h"
#include "tests/help/pdf_text.h"
#include "update/self_test.h"
#include "wordlist/maintenance.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Ref;

// Where the surface's origin and the footer lie on the paper, in points.
constexpr double kMargin = 36;
constexpr double kFooterBaseline = kMargin + 720;

class PrintHelp : public HelpTest {
protected:
    // Prints through File > Print Help of the help window, as shown.
    void PrintFromHelpWindow()
    {
        AnswerPrintDialog(true);
        ChooseMenuItem(*Help(), "FilePrintHelp");
    }
    // Selects all of the help window's text as the user does, with the focus in the area.
    static void SelectAllText()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Help()->Widget()));
        Area()->setFocus();
        ChooseMenuItem(*Help(), "EditSelectAll");
    }
    // Replaces the help window's text through the clipboard: Select All, then Paste.
    static void PasteText(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        SelectAllText();
        ChooseMenuItem(*Help(), "EditPaste");
    }

    // The footer of each page (the line on the footer's baseline), and the text lines above it.
    struct Printed {
        std::vector<PdfPage> pages;
        std::vector<const PdfLine*> footers;
        std::vector<std::vector<const PdfLine*>> text;
    };
    Printed Read() const
    {
        Printed printed { ReadPdf(pdf), {}, {} };
        for (const PdfPage& page : printed.pages) {
            const PdfLine* footer = nullptr;
            std::vector<const PdfLine*> text;
            for (const PdfLine& line : page.lines) {
                // A line's bottom lies a descent below its baseline.
                if (line.Bottom() > kFooterBaseline && line.Top() < kFooterBaseline)
                    footer = &line;
                else
                    text.push_back(&line);
            }
            printed.footers.push_back(footer);
            printed.text.push_back(std::move(text));
        }
        return printed;
    }
    // Every word printed in the text blocks, in order.
    static QStringList Words(const Printed& printed)
    {
        QStringList words;
        for (const auto& page : printed.text)
            for (const PdfLine* line : page)
                words << line->TextFrom().split(u' ');
        return words;
    }
    static QStringList WordsOf(const QString& text)
    {
        return text.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    }
    // Checks the footer of every page: "page N" at x 40, the stamp at x 100.
    static void ExpectFooters(const Printed& printed, const QStringList& stamps)
    {
        ASSERT_EQ(printed.footers.size(), printed.pages.size());
        QString stamp;
        for (size_t i = 0; i < printed.footers.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            const PdfLine* footer = printed.footers[i];
            ASSERT_NE(footer, nullptr);
            EXPECT_EQ(footer->TextFrom(0).section(u' ', 0, 1), "page " + QString::number(i + 1));
            EXPECT_NEAR(footer->Left(), kMargin + 40, 0.5);
            const PdfWord& first = footer->words[2];
            EXPECT_NEAR(first.xMin, kMargin + 100, 1.5);
            if (i == 0)
                stamp = footer->TextFrom(first.xMin);
            EXPECT_EQ(footer->TextFrom(first.xMin), stamp);
        }
        EXPECT_TRUE(stamps.contains(stamp)) << stamp.toStdString();
    }
};

TEST_F(PrintHelp, ShownHelpTextPrintsOnOnePageInACourierColumnWithOneFooter)
{
    const platform::Date before;
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    AnswerPrintDialog(true);
    const Ref<help::Help> help = Help();
    // The command reports itself handled.
    EXPECT_TRUE(platform::DispatchMenuCommand(*help->FilePrintHelp(), help.get()));
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(HelpIsOpen());
    EXPECT_TRUE(messages.isEmpty());

    const Printed printed = Read();
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_NEAR(printed.pages[0].width, 612, 0.5);
    EXPECT_NEAR(printed.pages[0].height, 792, 0.5);
    EXPECT_EQ(Words(printed), WordsOf(HelpText()));
    ExpectFooters(printed, PossibleStamps(before));

    // The column starts at (36, 36) of the printable area and is 492 wide; a character of
    // Courier 10 is 6 points wide.
    const std::vector<const PdfLine*>& lines = printed.text[0];
    EXPECT_NEAR(lines.front()->Left(), kMargin + 36, 0.5);
    EXPECT_GE(lines.front()->Top(), kMargin + 36 - 0.5);
    for (const PdfLine* line : lines) {
        EXPECT_LE(line->Right(), kMargin + 36 + 492 + 0.5);
        for (const PdfWord& word : line->words)
            EXPECT_NEAR(word.xMax - word.xMin, 6.0 * word.text.size(), 0.1)
                << word.text.toStdString();
    }
    const QStringList fonts = PdfFonts(pdf);
    EXPECT_TRUE(fonts.contains("LiberationMono-Bold")) << fonts.join(' ').toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.join(' ').toStdString();
}

TEST_F(PrintHelp, LongTextFillsNumberedPagesWithoutCuttingALine)
{
    // 200 numbered lines, then a paragraph that wraps over several lines of the column.
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QString("line %1 of the long text").arg(i, 3, 10, QChar('0'));
    QString paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += QString("word%1 ").arg(i);
    lines << paragraph.trimmed();
    const QString text = lines.join(u'\r');

    const platform::Date before;
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    PasteText(text);
    ASSERT_EQ(Help()->TextArea1()->Text(), text);
    // Events run once after every page.
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    size_t eventRuns = 0;
    platform::SetEventRunObserver([&] { ++eventRuns; });
    PrintFromHelpWindow();
    platform::SetEventRunObserver({});
    EXPECT_FALSE(HelpIsOpen());

    const Printed printed = Read();
    ASSERT_GE(printed.pages.size(), 4u);
    EXPECT_EQ(eventRuns, printed.pages.size());
    ExpectFooters(printed, PossibleStamps(before));
    EXPECT_EQ(Words(printed), WordsOf(text));
    int next = 1;
    for (size_t p = 0; p < printed.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        ASSERT_FALSE(printed.text[p].empty());
        // Each block starts at the top of the column and ends above the footer, within 672.
        EXPECT_GE(printed.text[p].front()->Top(), kMargin + 36 - 0.5);
        EXPECT_LE(printed.text[p].back()->Bottom(), kMargin + 36 + 672 + 0.5);
        for (const PdfLine* line : printed.text[p]) {
            EXPECT_LE(line->Right(), kMargin + 36 + 492 + 0.5);
            // Every numbered line stands whole on one line of one page, in order.
            if (line->words.front().text == "line") {
                EXPECT_EQ(line->TextFrom(),
                    QString("line %1 of the long text").arg(next, 3, 10, QChar('0')));
                ++next;
            }
        }
    }
    EXPECT_EQ(next, 201);
    // Full pages hold the same number of lines.
    EXPECT_EQ(printed.text[0].size(), printed.text[1].size());
}

TEST_F(PrintHelp, AWordWiderThanTheColumnBreaksInsideIt)
{
    // Letters and digits in turn, so that a piece printed twice, dropped or out of order shows.
    const auto longWord = [](int length) {
        const QString cycle = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        QString word;
        for (int i = 0; i < length; ++i)
            word += cycle[i % cycle.size()];
        return word;
    };
    // The column holds 82 characters of Courier 10.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        { "one character too wide", longWord(83) },
        { "alone on its line, several columns wide", longWord(300) },
        { "between other words, with a line after it",
            "Words first, then " + longWord(200) + " and words after it.\rNext line." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseMenuItem(*Window1(), "HelpShowHelp");
        PasteText(c.text);
        ASSERT_EQ(Help()->TextArea1()->Text(), c.text);
        PrintFromHelpWindow();

        const Printed printed = Read();
        ASSERT_EQ(printed.pages.size(), 1u);
        // Every character, in order; only the breaks differ.
        EXPECT_EQ(Words(printed).join(QString()).toStdString(),
            WordsOf(c.text).join(QString()).toStdString());
        for (const PdfLine* line : printed.text[0]) {
            SCOPED_TRACE(line->TextFrom().toStdString());
            EXPECT_GE(line->Left(), kMargin + 36 - 0.5);
            EXPECT_LE(line->Right(), kMargin + 36 + 492 + 0.5);
        }
    }
}

TEST_F(PrintHelp, EmptiedTextPrintsOnePageWithOnlyTheFooter)
{
    const platform::Date before;
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    SelectAllText();
    ChooseMenuItem(*Help(), "EditClear");
    ASSERT_TRUE(Help()->TextArea1()->Text().isEmpty());
    PrintFromHelpWindow();

    const Printed printed = Read();
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_TRUE(printed.text[0].empty());
    ExpectFooters(printed, PossibleStamps(before));
}

TEST_F(PrintHelp, TextEditedInTheWindowIsPrintedAsEdited)
{
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()->Widget()));
    Area()->setFocus();
    Area()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Area(), "Edited first. ");
    PrintFromHelpWindow();
    EXPECT_EQ(Words(Read()), WordsOf("Edited first. " + HelpText()));
}

TEST_F(PrintHelp, FromTheMainWindowOpensTheHelpWindowAfterTheDialogAndClosesIt)
{
    bool openDuringDialog = true;
    AnswerPrintDialog(true, [&] { openDuringDialog = HelpIsOpen(); });
    ChooseMenuItem(*Window1(), "FilePrintHelp");
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(openDuringDialog);
    EXPECT_FALSE(HelpIsOpen());
    EXPECT_EQ(Words(Read()), WordsOf(HelpText()));
}

TEST_F(PrintHelp, CancelledDialogPrintsNothingAndStillClosesTheHelpWindow)
{
    const struct {
        const char* name;
        bool helpShown;
    } cases[] = { { "from the main window", false }, { "from the help window", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printDialogs = 0;
        if (c.helpShown)
            ChooseMenuItem(*Window1(), "HelpShowHelp");
        AnswerPrintDialog(false);
        ChooseMenuItem(
            c.helpShown ? static_cast<platform::Window&>(*Help()) : *Window1(), "FilePrintHelp");
        EXPECT_EQ(printDialogs, 1);
        EXPECT_FALSE(HelpIsOpen());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(PrintHelp, EnabledOnlyInTheWindowsThatServeItAndItsKeyDoesNothingElsewhere)
{
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    ChooseMenuItem(*Window1(), "MaintenanceShow");
    ChooseMenuItem(*Window1(), "HelpAbout");
    ChooseMenuItem(*Window1(), "CheckForUpdateCheckNow");
    const struct {
        const char* name;
        Ref<platform::Window> window;
        bool enabled;
    } windows[] = {
        { "main window", Window1(), true },
        { "help window", Help(), true },
        { "word-list window", Maintenance(), false },
        { "About box", AboutBox(), false },
        { "self-test window", selfTest(), false },
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(MenuItemEnabled(*w.window, "FilePrintHelp"), w.enabled);
    }

    // Ctrl+P prints from the main window only, once the help window is gone.
    Help()->Close();
    AnswerPrintDialog(false);
    for (const auto& w : { windows[2], windows[3], windows[4], windows[0] }) {
        SCOPED_TRACE(w.name);
        w.window->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window->Widget()));
        QTest::keyClick(w.window->Widget(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printDialogs, w.enabled ? 1 : 0);
        EXPECT_FALSE(HelpIsOpen());
    }
}

TEST_F(PrintHelp, AJobThatCannotStartIsReportedAndPrintsNothing)
{
    pdf = config->filePath("missing-folder/printed.pdf");
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    PrintFromHelpWindow();
    EXPECT_EQ(messages, QStringList { "The printer could not be opened." });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(HelpIsOpen());
}

} // namespace
} // namespace tessary::test
