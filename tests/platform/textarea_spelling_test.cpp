// Spelling marks in text areas: unknown words carry the spell-check underline as the user types,
// only in areas that ask for it, and nothing is marked (or fails) without a dictionary.

#include "platform/spell/spell_dictionary.h"
#include "platform/textarea.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "tests/support/spelling_marks.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <tuple>

namespace tessary::test {
namespace {

using platform::Ref;
using platform::SpellDictionaryState;
using platform::TextArea;

// Two areas laid out as the help window's, one checking spelling and one not.
class AreasWindow : public platform::Window {
public:
    // The two areas differ only in their position, tab index and whether they check spelling.
    static platform::ClassInfo Class;
    void Layout() override
    {
        platform::SetProperties(*this, ui::Stream(ui::WindowLayout { "Areas", 420, 200 }));
    }
    void CreateControls() override
    {
        for (const auto& [name, left, tabIndex, check] : { std::tuple { "Checking", 10, 0, true },
                 std::tuple { "NotChecking", 210, 1, false } }) {
            const ui::TextAreaLayout layout { { name, left, 10, 190, 180, tabIndex }, {}, {} };
            CreateControl<TextArea>(*this, name, ui::Stream(layout))
                ->SetAutomaticallyCheckSpelling(check);
        }
    }
    Ref<TextArea> Area(const char* name) const { return ControlAs<TextArea>(QString(name)); }
    QPlainTextEdit* Edit(const char* name) const
    {
        return static_cast<QPlainTextEdit*>(Area(name)->Widget());
    }
};
platform::ClassInfo AreasWindow::Class { "AreasWindow.AreasWindow" };

class TextAreaSpelling : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        // Whatever an earlier test of this process loaded is forgotten: each test starts before
        // the first look-up.
        platform::SetSpellDictionaryFolders({});
    }
    // The dictionary folders are reset after the base teardown too, so a folder that a test set
    // does not carry over into the next test.
    void TearDown() override
    {
        window = nullptr;
        TessaryTest::TearDown();
        platform::SetSpellDictionaryFolders({});
    }

    // Kept out of SetUp so that a test can set its folders, or check the NotAsked state, before
    // any area exists. The last test shows that opening the window is what starts the dictionary
    // load.
    void Open()
    {
        window = platform::ImplicitWindow<AreasWindow>();
        // Makes the window active so that focus and simulated keys reach the areas.
        QApplication::setActiveWindow(window->Widget());
    }
    // Types into an area as the user does.
    void Type(const char* name, const QString& keys) const
    {
        window->Area(name)->SetFocus();
        QTest::keyClicks(window->Edit(name), keys);
    }
    void Press(const char* name, Qt::Key key, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(window->Edit(name), key);
    }
    // Returns WaitFor's result: true once the "Checking" area reports that it has been checked,
    // which the tests take as the end of the dictionary load.
    bool Checked() const
    {
        return WaitFor([&] { return window->Area("Checking")->SpellingChecked(); });
    }
    QStringList Marks(const char* name) const { return SpellingMarks(*window->Edit(name)); }

    Ref<AreasWindow> window;
};

TEST_F(TextAreaSpelling, TypedWordsAreMarkedUntilTheyAreSpeltRight)
{
    Open();
    Type("Checking", "The wrods");
    ASSERT_TRUE(Checked());
    ASSERT_EQ(platform::SpellDictionaryStatus(), SpellDictionaryState::Loaded);
    EXPECT_EQ(Marks("Checking"), QStringList { "wrods" });

    // Five backspaces remove "wrods" and leave "The ", so the retyped word takes its place.
    Press("Checking", Qt::Key_Backspace, 5);
    Type("Checking", "words");
    EXPECT_EQ(Marks("Checking"), QStringList());

    // Once loaded, marks follow each keystroke, in every paragraph.
    Press("Checking", Qt::Key_Return);
    Type("Checking", "a qzxv house");
    EXPECT_EQ(Marks("Checking"), QStringList { "qzxv" });
    // A typed Return shows up as "\r" between paragraphs in Text().
    EXPECT_EQ(window->Area("Checking")->Text(), "The words\ra qzxv house");
}

TEST_F(TextAreaSpelling, WordsAreRunsOfLettersWithInnerApostrophesAndNoDigits)
{
    Open();
    ASSERT_TRUE(Checked());
    // Hyphens, slashes, quotes and brackets split words, and a word containing a digit is never
    // marked. Outer apostrophes are dropped, so "wrods'" is marked as "wrods", while an inner
    // curly apostrophe stays in the word. Of the three spellings of "Tessary", only the
    // all-lower-case one is expected to be marked.
    const struct {
        const char* text;
        QStringList marked;
    } cases[] = {
        { "forty-eight add/delete \"Start\" (wild cards)", {} },
        { "2024 abc123 1st 3rd 12:30", {} },
        { "don't isn\u2019t 'quoted' \u2018single\u2019", {} },
        { "Tessary TESSARY tessary", { "tessary" } },
        { "qzxv-wrods", { "qzxv", "wrods" } },
        { "wrods' 'wrods", { "wrods", "wrods" } },
        { "wrods\u2019s", { "wrods\u2019s" } },
        // A combining mark, and letters beyond the basic plane, stay inside their word.
        { "qzx\u0301v", { "qzx\u0301v" } },
        { "\U0001D4B6\U0001D4B7 house", { "\U0001D4B6\U0001D4B7" } },
        { "wrods\rhouse qzxv", { "wrods", "qzxv" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is set directly and the marks are read at once, so setting text on a loaded
        // area must mark it without a wait.
        window->Area("Checking")->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(Marks("Checking"), c.marked);
    }
}

TEST_F(TextAreaSpelling, OnlyAnAreaThatChecksSpellingIsMarked)
{
    Open();
    Type("NotChecking", "wrods");
    Type("Checking", "wrods");
    ASSERT_TRUE(Checked());
    EXPECT_EQ(Marks("Checking"), QStringList { "wrods" });
    EXPECT_EQ(Marks("NotChecking"), QStringList());
    // An area that does not check spelling still reports itself as checked, with no marks.
    EXPECT_TRUE(window->Area("NotChecking")->SpellingChecked());

    // Turning the check off takes the marks away; turning it on marks the text at once.
    window->Area("Checking")->SetAutomaticallyCheckSpelling(false);
    EXPECT_EQ(Marks("Checking"), QStringList());
    Type("Checking", " qzxv");
    EXPECT_EQ(Marks("Checking"), QStringList());
    window->Area("Checking")->SetAutomaticallyCheckSpelling(true);
    // Turning the check back on marks the existing text at once, including the " qzxv" typed while
    // it was off.
    EXPECT_TRUE(window->Area("Checking")->SpellingChecked());
    EXPECT_EQ(Marks("Checking"), (QStringList { "wrods", "qzxv" }));
}

TEST_F(TextAreaSpelling, WithoutADictionaryNothingIsMarkedAndNothingFails)
{
    const QString empty = config->filePath("empty");
    const QString broken = config->filePath("broken");
    ASSERT_TRUE(QDir().mkpath(empty) && QDir().mkpath(broken));
    // The "broken" folder has both dictionary files, but the .dic file does not begin with the
    // word count that the Hunspell format expects. The "empty" folder has no files at all. Both
    // must end in the Missing state.
    for (const auto& [file, bytes] :
        { std::pair { "en_US.aff", "SET UTF-8\n" }, std::pair { "en_US.dic", "no count\n" } }) {
        QFile out(broken + "/" + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    for (const QString& folder : { empty, broken }) {
        SCOPED_TRACE(folder.toStdString());
        AnswerMessageBoxes();
        platform::SetSpellDictionaryFolders({ folder });
        Open();
        Type("Checking", "The wrods");
        ASSERT_TRUE(Checked());
        EXPECT_EQ(platform::SpellDictionaryStatus(), SpellDictionaryState::Missing);
        EXPECT_EQ(Marks("Checking"), QStringList());
        // Neither a missing nor an unreadable dictionary may show any message.
        EXPECT_TRUE(messages.isEmpty());
        // The window is closed and dropped each pass, so the next Open builds a fresh window that
        // starts a new look-up in the next folder.
        window->Close();
        window = nullptr;
    }
}

TEST_F(TextAreaSpelling, TheDictionaryIsLoadedOnceAndOutlivesAWindowClosedDuringItsLoad)
{
    EXPECT_EQ(platform::SpellDictionaryStatus(), SpellDictionaryState::NotAsked);
    Open();
    EXPECT_EQ(platform::SpellDictionaryStatus(), SpellDictionaryState::Loading);
    window->Close();
    window = nullptr;
    // Deferred deletes are run now, so the closed window's widgets are gone while the load is
    // still under way.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(
        WaitFor([] { return platform::SpellDictionaryStatus() == SpellDictionaryState::Loaded; }));

    // The next area to show is checked with it at once.
    Open();
    // The status is already Loaded, so the new area is checked without any wait.
    EXPECT_TRUE(window->Area("Checking")->SpellingChecked());
    window->Area("Checking")->SetText("wrods");
    EXPECT_EQ(Marks("Checking"), QStringList { "wrods" });
}

} // namespace
} // namespace tessary::test
