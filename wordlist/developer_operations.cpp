#include "platform/background.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "ui/module1.h"
#include "wordlist/maintenance.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tessary::wordlist {

using platform::Ref;

void Maintenance::getNewFileData() { }

namespace {

// A comparison costs about a nanosecond: the background-task points that follow the comparisons
// are passed in batches. A removal costs far more, so it ends its batch.
constexpr unsigned kComparisonsPerBatch = 4096;

// Where the removal stands: row i, whose text is `word`, is compared with row j and then with
// the rows before it. `keys` holds the equality key of every row, so that most comparisons read
// one integer instead of two rows' texts spread over the heap.
struct Walk {
    std::int32_t i, j;
    QString word;
    std::vector<std::uint32_t> keys;

    // Compares row i with rows j, j - 1, ... down to row 0, at most `batch` of them and up to the
    // first equal one, which is removed. Returns how many rows were compared.
    unsigned CompareBatch(platform::Listbox& list, unsigned batch)
    {
        const std::int32_t from = j;
        const std::int32_t last = std::max(j - std::int32_t(batch) + 1, 0);
        const std::span<const QString> cells = list.Column0();
        const std::uint32_t* const rowKeys = keys.data();
        const std::uint32_t key = rowKeys[i];
        const QStringView text = word;
        while (j >= last) {
            const bool equal = rowKeys[j] == key && platform::TextEquals(text, cells[size_t(j)]);
            --j;
            if (equal) {
                // After the sort an equal row stands right before row i: row i goes, the row
                // before it takes its place, and the scan goes on, so that a run of equal words
                // shrinks to its first row in one pass.
                // The rows before row i stay where they are, and so do their keys.
                list.RemoveRow(i);
                --i;
                word = list.Cell(i, 0);
                break;
            }
        }
        return unsigned(from - j);
    }

    // Reads row i and the keys: at the start, and whenever events ran, since other code may
    // have changed the list then. When row i has gone, the last row takes its place and is
    // compared with every row before it.
    void Read(const platform::Listbox& list)
    {
        if (i > list.ListCount() - 1) {
            i = list.ListCount() - 1;
            j = i - 1;
        }
        word = list.Cell(i, 0);
        const std::span<const QString> cells = list.Column0();
        keys.resize(cells.size());
        for (size_t row = 0; row < cells.size(); ++row)
            keys[row] = platform::TextEqualsKey(cells[row]);
    }
};

} // namespace

void Maintenance::AddFile_Action(platform::PushButton&)
{
    getNewFileData();
    Warning()->SetVisible(true);
    // The list and the label are held for the whole removal: the window may close at a
    // background-task point. Its list has then been saved as it stood, and the removal ends.
    const Ref<platform::Listbox> held = Wordwell();
    const Ref<platform::Label> count = Count();
    platform::Listbox& list = *held;
    list.PressHeader(0);

    // Every row from the last one up is compared with every row before it. Code that runs at a
    // background-task point may change the list; the walk then reads its rows again, so that no
    // row beyond the end is read, and goes on from there.
    Walk walk { list.ListCount() - 1, 0, {}, {} };
    walk.Read(list);
    while (walk.i >= 1) {
        count->SetText(platform::Str(walk.i));
        count->Refresh(true);
        walk.word = list.Cell(walk.i, 0);
        walk.j = walk.i - 1;
        while (walk.j >= 0) {
            const unsigned compared
                = walk.CompareBatch(list, platform::PointBatch(kComparisonsPerBatch));
            if (platform::BackgroundTaskPoints(compared)) {
                if (!IsOpen())
                    return;
                walk.Read(list);
            }
        }
        --walk.i;
        if (platform::BackgroundTaskPoints(1)) {
            if (!IsOpen())
                return;
            walk.Read(list);
        }
    }
    count->SetText(QString());
    count->Refresh(true);
    UpdateWordCount();
    list.Refresh(true);
    Warning()->SetVisible(false);
}

void Maintenance::DevTest_Action(platform::PushButton&)
{
    // Held, and its count read before every pair: the window may close or the list change at a
    // background-task point.
    const Ref<platform::Listbox> list = Wordwell();
    for (std::int32_t i = 0; i <= list->ListCount() - 2; ++i) {
        const QString word = list->Cell(i, 0);
        if (platform::TextEquals(word, list->Cell(i + 1, 0))) {
            platform::MsgBox(word);
            Module1::P = i + 1;
            return;
        }
        platform::BackgroundTaskPoint();
    }
}

} // namespace tessary::wordlist
