#include "bench/event_gaps.h"
#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "help/help_window.h"
#include "platform/spell/spell_dictionary.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <filesystem>
#include <malloc.h>
#include <memory>

namespace tessary::bench {

namespace {

constexpr int kOpenRuns = 41;
constexpr int kGapRuns = 11;
constexpr int kKeystrokes = 101;

// The help window with its spelling check off: what opening it costs without the dictionary.
class PlainHelp : public help::Help {
public:
    static platform::ClassInfo Class;
    void CreateControls() override
    {
        Help::CreateControls();
        TextArea1()->SetAutomaticallyCheckSpelling(false);
    }
};
platform::ClassInfo PlainHelp::Class { "PlainHelp.PlainHelp" };

// The dictionary files that the text areas load: the first in the system's usual folders.
std::filesystem::path DictionaryPath()
{
    std::vector<std::filesystem::path> folders;
    nuspell::append_default_dir_paths(folders);
    std::filesystem::path path = nuspell::search_dirs_for_one_dict(folders, "en_US");
    Check(!path.empty(), "no en_US dictionary in the usual folders");
    return path;
}

// A bare load of the dictionary files on this thread; the dictionary's release is not timed.
double PlainLoadMs(const std::filesystem::path& path)
{
    std::unique_ptr<nuspell::Dictionary> dictionary;
    return TimeMs([&] {
        dictionary = std::make_unique<nuspell::Dictionary>();
        dictionary->load_aff_dic(path);
    });
}

QPlainTextEdit* HelpArea()
{
    return static_cast<QPlainTextEdit*>(Help()->TextArea1()->Widget());
}

// Runs events, waiting for them, until the help text has been checked with a loaded dictionary.
void WaitUntilHelpChecked()
{
    while (!Help()->TextArea1()->SpellingChecked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Check(platform::SpellDictionaryStatus() == platform::SpellDictionaryState::Loaded,
        "the spelling dictionary did not load");
}

// Gives the memory that earlier rounds freed back to the system: a run that loads the dictionary
// for the first time has none to reuse, and a load into reused memory would be faster than any
// real first load.
void FreshHeap()
{
    malloc_trim(0);
}

// Show Help until the whole text has been checked, from a run that has not loaded the
// dictionary yet: the one loaded before is forgotten.
double MarkHelpMs()
{
    platform::SetSpellDictionaryFolders({});
    FreshHeap();
    return TimeMs([] {
        ChooseMenuItem("HelpShowHelp");
        WaitUntilHelpChecked();
    });
}

void CloseWindow(platform::Window& window)
{
    window.Close();
    RunPendingEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The longest time the event loop could not run a timer, from Show Help until the text has been
// checked with a dictionary not loaded before.
double OpenGapMs()
{
    platform::SetSpellDictionaryFolders({});
    FreshHeap();
    EventGaps gaps;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&gaps] { gaps.Mark(); });
    tick.start();
    gaps.Mark();
    ChooseMenuItem("HelpShowHelp");
    WaitUntilHelpChecked();
    gaps.Mark();
    gaps.Stop();
    return gaps.LongestMs();
}

int MarksIn(const QTextBlock& block)
{
    int marks = 0;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        marks += range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    return marks;
}

// One character typed onto the end of a word in the longest paragraph, which the paragraph's
// marks then show; a Backspace, not timed, puts the word right again.
std::vector<double> KeystrokeMs()
{
    QPlainTextEdit* area = HelpArea();
    const QString word = QStringLiteral("Maintenance");
    QTextCursor cursor = area->document()->find(word);
    Check(!cursor.isNull(), "the help text lacks its word");
    cursor.clearSelection();
    area->setTextCursor(cursor);
    const QTextBlock block = cursor.block();
    Check(MarksIn(block) == 0, "the help text is marked");
    std::vector<double> ms;
    for (int i = 0; i < kKeystrokes; ++i) {
        const double one = TimeMs([&] { QTest::keyClick(area, 'x'); });
        Check(MarksIn(block) == 1, "a typed character left its paragraph unmarked");
        QTest::keyClick(area, Qt::Key_Backspace);
        Check(MarksIn(block) == 0, "a corrected word stayed marked");
        RunPendingEvents();
        if (i > 0)
            ms.push_back(one);
    }
    return ms;
}

} // namespace

void SpellFigures(const Report& report, Corpus&)
{
    const std::filesystem::path path = DictionaryPath();
    std::vector<double> markMs, loadMs, openMs, gapMs, keyMs;
    RunSession(QByteArray(), [&] {
        // The three kinds alternate, so that all meet the same load of the machine; the first
        // round warms up.
        for (int i = 0; i < kOpenRuns; ++i) {
            FreshHeap();
            const double load = PlainLoadMs(path);

            // Built and shown as Show Help builds and shows the help window, until its events
            // have run and it is drawn.
            const double open = TimeMs([] {
                platform::ImplicitWindow<PlainHelp>()->Show();
                RunPendingEvents();
            });
            Check(platform::GetImplicitWindow(PlainHelp::Class) != nullptr,
                "the plain help window did not open");
            CloseWindow(*platform::GetImplicitWindow(PlainHelp::Class));

            const double mark = MarkHelpMs();
            CloseWindow(*Help());
            if (i > 0) {
                loadMs.push_back(load);
                openMs.push_back(open);
                markMs.push_back(mark);
            }
        }
        for (int i = 0; i < kGapRuns; ++i) {
            gapMs.push_back(OpenGapMs());
            CloseWindow(*Help());
        }
        ChooseMenuItem("HelpShowHelp");
        WaitUntilHelpChecked();
        keyMs = KeystrokeMs();
    });

    report.Line("spell_mark_help_ms", Median(markMs), "ms");
    report.Line("spell_load_plain_ms", Median(loadMs), "ms");
    report.Line("help_open_plain_ms", Median(openMs), "ms");
    report.Line("spell_mark_help_ratio", Median(markMs) / (Median(loadMs) + Median(openMs)), "x");
    report.Line("spell_keystroke_ms", Median(keyMs), "ms");
    report.Line("help_open_max_event_gap_ms", Median(gapMs), "ms");
}

} // namespace tessary::bench
