// The list's sort: the framework's case-insensitive order, stable, and cheap after one append.

#include "platform/listbox.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace tessary::test {
namespace {

using platform::Listbox;
using platform::Ref;

// Builds its one list by hand rather than from a layout stream: New, then Constructor, then
// AddControl under the name "List", the name that List() looks up.
class ListWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void CreateControls() override
    {
        Ref<Listbox> list = New<Listbox>();
        list->Constructor();
        AddControl("List", list);
    }
    Ref<Listbox> List() const { return ControlAs<Listbox>(u"List"); }
};
platform::ClassInfo ListWindow::Class { "ListWindow.ListWindow" };

class ListboxSort : public TessaryTest {
protected:
    // Every call reuses the same window from the accessor, so the list is emptied first; without
    // DeleteAllRows each case would also sort the rows left by the cases before it. A direction of
    // 1 sorts ascending and -1 descending.
    QStringList SortedRows(const QStringList& rows, int direction = 1)
    {
        const Ref<Listbox> list = platform::ImplicitWindow<ListWindow>()->List();
        list->DeleteAllRows();
        for (const QString& row : rows)
            list->AddRow(row);
        list->SetSortedColumn(0);
        list->SetColumnSortDirection(0, direction);
        list->Sort();
        return Rows(*list);
    }
};

TEST_F(ListboxSort, OrdersWithoutCaseAndKeepsEqualRowsInTheirOrder)
{
    struct Case {
        const char* name;
        QStringList rows, sorted;
        int direction = 1;
    };
    // Each case starts from an emptied list. The non-ASCII case shows that the order compares
    // folded code points and not a locale's collation: "Zoo" folds to 'z' (U+007A), which comes
    // before 'ç' (U+00E7), which comes before 'é' (U+00E9). "Ébène" and "éclair" both begin with
    // 'é' after folding, so their second letters decide, 'b' before 'c'.
    const Case cases[] = {
        { "capitals sort among lower case", { "b", "C", "a" }, { "a", "b", "C" } },
        { "equal without case keep their order", { "b", "Apple", "apple", "APPLE", "a" },
            { "a", "Apple", "apple", "APPLE", "b" } },
        { "one appended row goes to its place", { "a", "c", "e", "g", "d" },
            { "a", "c", "d", "e", "g" } },
        { "duplicates stand together", { "zebra", "apple", "zebra" },
            { "apple", "zebra", "zebra" } },
        { "descending", { "a", "c", "b" }, { "c", "b", "a" }, -1 },
        { "empty list", {}, {} },
        { "non-ASCII letters by case folding", { "Ébène", "ça", "Zoo", "éclair" },
            { "Zoo", "ça", "Ébène", "éclair" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortedRows(c.rows, c.direction), c.sorted);
    }
}

TEST_F(ListboxSort, AHeaderClickSortsByItsColumnAndThenTurnsTheDirectionRound)
{
    const Ref<Listbox> list = platform::ImplicitWindow<ListWindow>()->List();
    for (const char* row : { "b", "a", "B", "c" })
        list->AddRow(row);
    struct Step {
        int column;
        QStringList rows;
        int direction;
    };
    // Equal rows keep their order either way round.
    const Step steps[] = {
        { 0, { "a", "b", "B", "c" }, 1 },
        { 0, { "c", "b", "B", "a" }, -1 },
        { 1, { "c", "b", "B", "a" }, -1 },
        { 0, { "a", "b", "B", "c" }, 1 },
    };
    for (const Step& step : steps) {
        // Subtracting pointers gives the step's index, so presses are numbered from 1 in the
        // trace.
        SCOPED_TRACE(testing::Message() << "press " << (&step - steps) + 1);
        list->PressHeader(step.column);
        EXPECT_EQ(Rows(*list), step.rows);
        EXPECT_EQ(list->SortedColumn(), 0);
        EXPECT_EQ(list->ColumnSortDirection(0), step.direction);
    }
}

TEST_F(ListboxSort, ASelectedRowStaysSelectedWhenItMoves)
{
    const Ref<Listbox> list = platform::ImplicitWindow<ListWindow>()->List();
    for (const char* row : { "b", "c", "a" })
        list->AddRow(row);
    // Row 1 holds "c". After the sort the rows are a, b, c, so the selection must follow "c" to
    // index 2 rather than stay at index 1.
    list->SetListIndex(1);
    list->SetSortedColumn(0);
    list->Sort();
    ASSERT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->Cell(list->ListIndex(), 0), u"c");
}

} // namespace
} // namespace tessary::test
