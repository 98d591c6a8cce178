// The word-list window's two developer operations: removing repeated words and reporting the
// first pair of equal neighbours. Their buttons lie outside the window, so the tests press them
// in code.

#include "platform/background.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <random>

namespace tessary::test {
namespace {

using platform::Ref;

class DeveloperOperations : public TessaryTest {
protected:
    void TearDown() override
    {
        EndPoints();
        window = nullptr;
        TessaryTest::TearDown();
    }

    // A word-list window whose list holds `words`, in this order.
    void Open(const QStringList& words)
    {
        WriteDictionary(words);
        window = Maintenance();
        ASSERT_EQ(test::Rows(*window->Wordwell()), words);
    }
    QStringList Rows() const { return test::Rows(*window->Wordwell()); }

    // Runs `code` each time a background-task point runs events, at every point, until
    // EndPoints.
    static void AtEveryPoint(std::function<void()> code)
    {
        platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
        platform::SetEventRunObserver(std::move(code));
    }
    static void EndPoints()
    {
        platform::SetEventRunObserver(nullptr);
        platform::SetBackgroundMode(platform::BackgroundMode::Throttled);
    }

    Ref<wordlist::Maintenance> window;
};

TEST_F(DeveloperOperations, RemovalLeavesEveryWordOnceInTheOrderOfAHeaderClick)
{
    struct Case {
        const char* name;
        QStringList words, after;
    };
    // The list opens sorted ascending, so the header click sorts it descending.
    const Case cases[] = {
        { "no repeats", { "pear", "apple", "fig", "kiwi" }, { "pear", "kiwi", "fig", "apple" } },
        { "three equal words", { "b", "a", "b", "c", "b" }, { "c", "b", "a" } },
        { "runs at both ends", { "a", "z", "a", "z", "m" }, { "z", "m", "a" } },
        // The first of a run stays: the header click keeps equal rows in their order.
        { "equal but for case", { "Apple", "b", "apple", "APPLE" }, { "b", "Apple" } },
        { "case beyond ASCII", { "\u00C9clair", "\u00E9CLAIR" }, { "\u00C9clair" } },
        // Folding maps one character to one: "ss" is not the same word as "sharp s".
        { "no folding to two letters", { "stra\u00DFe", "STRASSE" }, { "stra\u00DFe", "STRASSE" } },
        { "one row", { "only" }, { "only" } },
        { "no rows", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.words);
        window->AddFile()->Push();
        EXPECT_EQ(Rows(), c.after);
        EXPECT_EQ(Module1::NoWords, c.after.size());
        EXPECT_EQ(window->NumWords()->Text(), QString::number(c.after.size()));
        EXPECT_TRUE(window->Count()->Text().isEmpty());
        EXPECT_FALSE(window->Warning()->Visible());
        window->Close();
    }
}

TEST_F(DeveloperOperations, RemovalShowsItsProgressAndPassesAPointAfterEveryComparisonAndRow)
{
    Open({ "a", "b", "b", "b", "c" });
    QStringList counts;
    int points = 0;
    bool warned = true;
    AtEveryPoint([&] {
        ++points;
        warned = warned && window->Warning()->Visible();
        if (counts.isEmpty() || counts.last() != window->Count()->Text())
            counts << window->Count()->Text();
    });
    window->AddFile()->Push();
    // Sorted c b b b a: row 4 is compared with rows 3 to 0; row 3 equals rows 2 and 1, which go
    // one after the other in the same pass, and is then compared with row 0.
    EXPECT_EQ(Rows(), (QStringList { "c", "b", "a" }));
    EXPECT_EQ(points, 4 + 1 + 3 + 1);
    EXPECT_EQ(counts, (QStringList { "4", "3" }));
    EXPECT_TRUE(warned);
    EXPECT_EQ(window->NumWords()->Text(), u"3");
}

TEST_F(DeveloperOperations, RemovalOfALongListMatchesSortingAndKeepingTheFirstOfEachRun)
{
    // Comparisons pass their points in batches of 4,096, so rows from 4,096 on take more than
    // one batch each. About 10,000 distinct words whose equality keys (length and first letter)
    // vary, so that most of the quadratic comparisons read one integer: the removal stays quick
    // under the sanitizers.
    const QString firsts = QStringLiteral("abcdefghijklmnopqrstuvwxyz\u00e9\u00f6\u00f8");
    QStringList distinct;
    for (int k = 0; k < 10000; ++k) {
        const int n = k / int(firsts.size());
        distinct << firsts[k % firsts.size()] + QString(n % 9, u'm') + QString::number(n);
    }
    const auto descending
        = [](const QString& a, const QString& b) { return platform::TextCompare(a, b) > 0; };
    QStringList sorted = distinct;
    std::stable_sort(sorted.begin(), sorted.end(), descending);

    // Repeats in other cases of the words that sort around row 4,096 and at both ends, one to
    // three of each, all shuffled in, so that the spelling that comes first varies.
    QStringList words = distinct;
    std::vector<qsizetype> repeated { 0, 1, 9998, 9999 };
    for (qsizetype row = 4086; row <= 4106; row += 2)
        repeated.push_back(row);
    for (const qsizetype row : repeated) {
        const QString& word = sorted[row];
        const QString spellings[] = { word.toUpper(), word.left(1).toUpper() + word.mid(1), word };
        for (qsizetype copy = 0; copy <= row % 3; ++copy)
            words << spellings[copy];
    }
    std::mt19937 random(4096);
    std::shuffle(words.begin(), words.end(), random);

    // The plain reference: sort as a header click does, then keep the first of each run.
    QStringList expected = words;
    std::stable_sort(expected.begin(), expected.end(), descending);
    // The fixture puts equal neighbours on both sides of row 4,096.
    const auto repeatAt
        = [&](qsizetype row) { return platform::TextEquals(expected[row - 1], expected[row]); };
    ASSERT_TRUE(repeatAt(4092) || repeatAt(4093) || repeatAt(4094) || repeatAt(4095));
    ASSERT_TRUE(repeatAt(4097) || repeatAt(4098) || repeatAt(4099) || repeatAt(4100));
    expected.erase(
        std::unique(expected.begin(), expected.end(),
            [](const QString& a, const QString& b) { return platform::TextEquals(a, b); }),
        expected.end());
    ASSERT_LT(expected.size(), words.size());

    Open(words);
    window->AddFile()->Push();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), expected.size());
    const auto differ = std::mismatch(rows.begin(), rows.end(), expected.begin());
    EXPECT_EQ(differ.first, rows.end())
        << "row " << (differ.first - rows.begin()) << ": " << differ.first->toStdString()
        << " instead of " << differ.second->toStdString();
    EXPECT_EQ(Module1::NoWords, expected.size());
    EXPECT_TRUE(window->Count()->Text().isEmpty());
}

TEST_F(DeveloperOperations, RemovalSurvivesWhateverRunsAtAnyOfItsPoints)
{
    using platform::Listbox;
    struct Change {
        const char* name;
        std::function<void(wordlist::Maintenance&)> apply;
        // Rows taken from the end leave only rows that the removal has finished with or has yet
        // to reach, so no word is left twice.
        bool noRepeatLeft;
    };
    const Change changes[] = {
        { "last two rows removed",
            [](wordlist::Maintenance& w) {
                w.Wordwell()->RemoveRow(w.Wordwell()->ListCount() - 1);
                w.Wordwell()->RemoveRow(w.Wordwell()->ListCount() - 1);
            },
            true },
        { "all rows removed", [](wordlist::Maintenance& w) { w.Wordwell()->DeleteAllRows(); },
            true },
        { "first row removed", [](wordlist::Maintenance& w) { w.Wordwell()->RemoveRow(0); },
            false },
        { "a repeat appended", [](wordlist::Maintenance& w) { w.Wordwell()->AddRow("d"); }, false },
        { "window closed", [](wordlist::Maintenance& w) { w.Close(); }, false },
    };
    // Sorted e d c c b a: when the last two rows go, the new last row has its repeat before it.
    const QStringList words { "c", "a", "e", "c", "b", "d" };
    // The undisturbed removal passes at most 15 comparisons and 5 rows; each change is tried at
    // each of those points and one beyond.
    const int points = 21;
    AnswerMessageBoxes();
    for (const Change& change : changes) {
        for (int at = 1; at <= points; ++at) {
            SCOPED_TRACE(testing::Message() << change.name << " at point " << at);
            Open(words);
            const Ref<wordlist::Maintenance> w = window;
            const Ref<Listbox> list = w->Wordwell();
            int seen = 0;
            AtEveryPoint([&] {
                if (++seen == at)
                    change.apply(*w);
            });
            w->AddFile()->Push();
            EndPoints();

            // An exception that reached the framework would have been reported.
            EXPECT_TRUE(messages.isEmpty());
            if (!w->IsOpen()) {
                // The removal ended with its window, whose list was saved as it stood; nothing
                // built the window again.
                EXPECT_EQ(wordlist::Maintenance::Class.implicitInstance, nullptr);
                EXPECT_EQ(DictionaryLines(), test::Rows(*list));
                continue;
            }
            EXPECT_EQ(list->ListCount(), Module1::NoWords);
            EXPECT_TRUE(w->Count()->Text().isEmpty());
            EXPECT_FALSE(w->Warning()->Visible());
            const QStringList rows = test::Rows(*list);
            if (change.noRepeatLeft) {
                EXPECT_EQ(rows.size(), QSet<QString>(rows.begin(), rows.end()).size());
            }
            w->Close();
        }
    }
}

TEST_F(DeveloperOperations, DeveloperTestReportsTheFirstEqualNeighbours)
{
    struct Case {
        const char* name;
        QStringList words;
        QStringList messages;
        std::int32_t p;
    };
    const QStringList start { "a", "b", "c", "d", "e" };
    const Case cases[] = {
        { "rows 5 and 6, a later pair ignored", start + QStringList { "fig", "fig", "g", "h", "h" },
            { "fig" }, 6 },
        { "equal but for case", start + QStringList { "Fig", "fIG" }, { "Fig" }, 6 },
        { "the first two rows", { "x", "x", "y", "y" }, { "x" }, 1 },
        { "equal words apart", { "a", "b", "a" }, {}, 42 },
        { "one row", { "a" }, {}, 42 },
        { "no rows", {}, {}, 42 },
    };
    AnswerMessageBoxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.words);
        messages.clear();
        Module1::P = 42;
        window->DevTest()->Push();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Module1::P, c.p);
        EXPECT_EQ(Rows(), c.words);
        window->Close();
    }
}

TEST_F(DeveloperOperations, DeveloperTestFindsNothingInTheDefaultSet)
{
    Open({});
    window->Default()->Push();
    ASSERT_EQ(window->Wordwell()->ListCount(), 48717);
    AnswerMessageBoxes();
    Module1::P = 42;
    window->DevTest()->Push();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Module1::P, 42);
}

TEST_F(DeveloperOperations, DeveloperTestReadsTheCountBeforeEveryPair)
{
    struct Case {
        const char* name;
        QStringList words;
        std::function<void(wordlist::Maintenance&)> apply;
        QStringList messages;
        std::int32_t p;
    };
    // Each change runs at the first point, after the first pair.
    const Case cases[] = {
        { "a pair appended", { "a", "b", "c" },
            [](wordlist::Maintenance& w) { w.Wordwell()->AddRow("c"); }, { "c" }, 3 },
        { "the pair removed", { "a", "b", "c", "c" },
            [](wordlist::Maintenance& w) { w.Wordwell()->RemoveRow(3); }, {}, 42 },
        // The test goes on over the list it holds, which the close has saved.
        { "window closed", { "a", "b", "c", "c" }, [](wordlist::Maintenance& w) { w.Close(); },
            { "c" }, 3 },
    };
    AnswerMessageBoxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.words);
        messages.clear();
        const Ref<wordlist::Maintenance> w = window;
        bool applied = false;
        AtEveryPoint([&] {
            if (!applied) {
                applied = true;
                c.apply(*w);
            }
        });
        Module1::P = 42;
        w->DevTest()->Push();
        EndPoints();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Module1::P, c.p);
        w->Close();
    }
}

} // namespace
} // namespace tessary::test
