// The pattern search, driven through the main window's field and its Return key.

#include "platform/background.h"
#include "platform/runtime.h"
#include "tests/search/search_fixture.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QTimer>

namespace tessary::test {
namespace {

// Adds nothing to MainWindowTest. Each test here calls Open itself, after writing its own
// dictionary if it needs one.
class PatternSearch : public MainWindowTest { };

// No dictionary is written, so Open loads the default word set. Every case expects its matches
// followed by the closing row, so even a pattern with no match returns exactly one row.
TEST_F(PatternSearch, PatternsOverTheDefaultWordSet)
{
    struct Case {
        const char* name;
        QString pattern;
        QStringList words;
    };
    // The first three cases show that '?' and '/' both stand for one unknown letter, and that a
    // pattern's case is ignored.
    const QStringList meet { "meat", "meet", "melt" };
    // The case list covers several edge cases. A space is not trimmed, so "me?t " finds nothing.
    // An apostrophe in a pattern must match itself. Lengths 23, 27 and 29 have no words in this
    // set, while length 28 has exactly one.
    const Case cases[] = {
        { "question mark", "me?t", meet },
        { "slash", "me/t", meet },
        { "upper case", "ME?T", meet },
        { "one wildcard", "?", { "a", "i" } },
        { "28 wildcards", QString(28, u'?'), { "antidisestablishmentarianism" } },
        { "23 wildcards", QString(23, u'?'), {} },
        { "27 wildcards", QString(27, u'/'), {} },
        { "29 wildcards", QString(29, u'?'), {} },
        { "empty", "", {} },
        { "trailing space", "me?t ", {} },
        { "apostrophe", "today'??", { "today'll" } },
    };
    // Opened once for all cases. Search clears the field before typing, and typing empties the
    // result list, so each case sees only its own rows.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(c.pattern), c.words + QStringList { kClosingRow });
    }
    // Lengths 24 to 26 also find nothing. The length is streamed into the failure message because
    // these cases have no trace name.
    for (int n = 24; n <= 26; ++n)
        EXPECT_EQ(Search(QString(n, u'?')), QStringList { kClosingRow }) << n;
}

TEST_F(PatternSearch, AllWildcardsListEveryWordOfThatLengthInListOrder)
{
    Open();
    const QStringList found = Search("???????");
    // 7,994 seven-letter words plus the closing row. is_sorted skips that last row and holds only
    // because the default set is already in order, so it checks that the walk keeps list order.
    ASSERT_EQ(found.size(), 7994 + 1);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end() - 1));
    EXPECT_EQ(found.last(), kClosingRow);
}

TEST_F(PatternSearch, CharactersAreCodePointsComparedWithoutCase)
{
    // The literal is split before "a" so that the hex escape ends at \x80 and does not swallow the
    // letter.
    WriteDictionary(QStringList { "café", "cafe", "CAFÉ", "wh?t", "what", "who", "zebra", "zebra",
        QString::fromUtf8("\xF0\x9F\x98\x80"
                          "a") });
    Open();
    struct Case {
        QString pattern;
        QStringList words;
    };
    // Matching ignores case but does not fold accents: "café" matches "CAFÉ" but not "cafe". A '?'
    // inside a word is only a literal, so "whxt" misses "wh?t", while in "w/?t" the pattern's '?'
    // matches it. Duplicate words are listed twice.
    const Case cases[] = {
        { "caf?", { "café", "cafe", "CAFÉ" } },
        { "café", { "café", "CAFÉ" } },
        { "cafe", { "cafe" } },
        // A wildcard in a word is an ordinary character there.
        { "wh?t", { "wh?t", "what" } },
        { "whxt", {} },
        { "w/?t", { "wh?t", "what" } },
        { "zebra", { "zebra", "zebra" } },
        { "??",
            { QString::fromUtf8("\xF0\x9F\x98\x80"
                                "a") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(Search(c.pattern), c.words + QStringList { kClosingRow });
    }
}

TEST_F(PatternSearch, TypingClearsTheResultsAndStartTwiceListsOnce)
{
    Open();
    // Three words plus the closing row.
    EXPECT_EQ(Search("me?t").size(), 4);
    // Editing the field empties the result list at once.
    QTest::keyClick(Field(), Qt::Key_Backspace);
    EXPECT_EQ(window->MyList()->ListCount(), 0);
    QTest::keyClicks(Field(), "t");
    // Start is pushed twice in a row, yet the expected list holds the words only once.
    window->Start()->Push();
    window->Start()->Push();
    EXPECT_EQ(Results(), (QStringList { "meat", "meet", "melt", kClosingRow }));
    // The resume row is the row after the last word found.
    EXPECT_EQ(Maintenance()->Wordwell()->Cell(Module1::P - 1, 0), u"melt");
}

TEST_F(PatternSearch, AClosedWordListWindowIsRebuiltHiddenFromTheFile)
{
    WriteDictionary(QStringList { "meat", "mist" });
    Open();
    Maintenance()->Wordwell()->AddRow("melt");
    Maintenance()->Close();
    // "melt" is still found after the close, so the row added in the list survives the rebuild,
    // and it comes after the words written to the file.
    EXPECT_EQ(Search("m??t"), (QStringList { "meat", "mist", "melt", kClosingRow }));
    EXPECT_FALSE(Maintenance()->Visible());
}

TEST_F(PatternSearch, AStartDuringASearchRunsWholeInsideIt)
{
    Open();
    TypePattern("me?t");
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    // The zero-delay timer queues a second push. With EveryPoint mode it fires while the first
    // search is still walking. The expected list is two whole runs back to back, not interleaved
    // rows.
    QTimer::singleShot(0, [this] { window->Start()->Push(); });
    window->Start()->Push();
    const QStringList meet { "meat", "meet", "melt", kClosingRow };
    EXPECT_EQ(Results(), meet + meet);
}

TEST_F(PatternSearch, TheWalkNeverReadsPastTheEndOfAChangingList)
{
    // With the empty pattern only an empty row fits, and a read past the end would give one.
    QStringList words;
    // Every word w0 to w399 is non-empty, so the empty pattern can match only a row read past the
    // end.
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("w%1").arg(i);
    WriteDictionary(words);
    Open();
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);

    struct Case {
        const char* name;
        std::function<void(platform::Listbox&)> change;
    };
    const Case cases[] = {
        { "rows removed", [](platform::Listbox& list) { list.RemoveRow(list.ListCount() - 1); } },
        { "rows removed at the front", [](platform::Listbox& list) { list.RemoveRow(0); } },
        { "all rows removed", [](platform::Listbox& list) { list.DeleteAllRows(); } },
        { "rows added",
            [](platform::Listbox& list) {
                // The cap at 600 keeps the growth finite so the walk can finish.
                if (list.ListCount() < 600)
                    list.AddRow("more");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The observer mutates the word list on every event run during the search. It is cleared
        // right after, so the next case and TearDown are not affected.
        platform::SetEventRunObserver([&c] { c.change(*Maintenance()->Wordwell()); });
        EXPECT_EQ(Search(""), QStringList { kClosingRow });
        platform::SetEventRunObserver(nullptr);
        // Closing the word-list window lets the next Search rebuild it, as the closed-window test
        // does.
        Maintenance()->Close();
    }
}

TEST_F(PatternSearch, AWordListClosedOrRestoredDuringASearchIsWalkedOn)
{
    WriteDictionary(QStringList { "mint", "meat", "melt" });
    Open();
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    int runs = 0;
    // Only the first event run acts: it closes the word-list window in the middle of the walk, and
    // the search still finishes with both matches.
    platform::SetEventRunObserver([&runs] {
        if (++runs == 1)
            Maintenance()->Close();
    });
    EXPECT_EQ(Search("me?t"), (QStringList { "meat", "melt", kClosingRow }));

    // The counter is reset so that the Default push also fires on the first run of this search.
    runs = 0;
    platform::SetEventRunObserver([&runs] {
        if (++runs == 1)
            Maintenance()->Default()->Push();
    });
    // "meet" appears although the written file lacks it, so the walk goes on over the default set
    // that Default restored.
    EXPECT_EQ(Search("me?t"), (QStringList { "meat", "meet", "melt", kClosingRow }));
    platform::SetEventRunObserver(nullptr);
}

} // namespace
} // namespace tessary::test
