// A list's initial value: one row per CR-separated piece, whose texts share one decoded text,
// made when the list is first used.

#include "platform/listbox.h"
#include "platform/window.h"
#include "tests/support/fixture.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

#include <functional>

namespace tessary::test {
namespace {

using platform::Listbox;
using platform::Ref;

// Hidden, as the word-list window with its default set is while the program starts.
class InitialValueWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void Layout() override { SetVisible(false); }
    void CreateControls() override
    {
        Ref<Listbox> list = New<Listbox>();
        list->Constructor();
        AddControl("List", list);
    }
    Ref<Listbox> List() const { return ControlAs<Listbox>(u"List"); }
};
platform::ClassInfo InitialValueWindow::Class { "InitialValueWindow.InitialValueWindow" };

class ListboxInitialValue : public TessaryTest { };

TEST_F(ListboxInitialValue, RowsAreThePiecesAndStandOnTheirOwn)
{
    const struct {
        const char* name;
        QByteArray text;
        QStringList rows;
    } cases[] = {
        { "plain words", "a\rbb\rccc", { "a", "bb", "ccc" } },
        { "empty pieces are rows", "\ra\r\rb\r", { "", "a", "", "b", "" } },
        { "characters beyond the basic plane",
            "a\r\xF0\x9F\x98\x80"
            "b\rc",
            { "a", QString::fromUtf8("\xF0\x9F\x98\x80") + "b", "c" } },
        { "LF is text", "a\nb\rc", { "a\nb", "c" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Listbox> list = platform::ImplicitWindow<InitialValueWindow>()->List();
        list->DeleteAllRows();
        list->SetInitialValue(c.text);
        EXPECT_EQ(Rows(*list), c.rows);
        for (int i = 0; i < list->ListCount(); ++i) {
            const QString& row = list->Cell(i, 0);
            // Each row ends where it ends, and knows its length in characters.
            EXPECT_EQ(row.utf16()[row.size()], u'\0') << i;
            EXPECT_EQ(list->CellLength(i), platform::Len(row)) << i;
        }
        // Changing a copy of one row changes no other row.
        QString first = list->Cell(0, 0);
        first.append(u"-changed");
        EXPECT_EQ(Rows(*list), c.rows);
    }
}

TEST_F(ListboxInitialValue, ItsRowsComeBeforeAnyOtherWhateverUsesTheListFirst)
{
    using Window = InitialValueWindow;
    const struct {
        const char* name;
        std::function<void(Window&, Listbox&)> use;
        QStringList rows;
    } cases[] = {
        { "appending a row", [](Window&, Listbox& l) { l.AddRow("z"); }, { "a", "b", "c", "z" } },
        { "a second value", [](Window&, Listbox& l) { l.SetInitialValue("d\re"); },
            { "a", "b", "c", "d", "e" } },
        { "removing a row", [](Window&, Listbox& l) { l.RemoveRow(1); }, { "a", "c" } },
        { "sorting",
            [](Window&, Listbox& l) {
                l.SetSortedColumn(0);
                l.SetColumnSortDirection(0, -1);
                l.Sort();
            },
            { "c", "b", "a" } },
        { "deleting every row", [](Window&, Listbox& l) { l.DeleteAllRows(); }, {} },
        { "selecting a row",
            [](Window&, Listbox& l) {
                l.SetListIndex(2);
                EXPECT_EQ(l.ListIndex(), 2);
            },
            { "a", "b", "c" } },
        { "showing the list",
            [](Window& w, Listbox& l) {
                w.Show();
                const auto* view = static_cast<QAbstractItemView*>(l.Widget());
                ASSERT_TRUE(
                    WaitFor([&] { return view->model() && view->model()->rowCount() == 3; }));
                EXPECT_EQ(view->model()->index(2, 0).data().toString(), u"c");
            },
            { "a", "b", "c" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Window> window = platform::ImplicitWindow<Window>();
        const Ref<Listbox> list = window->List();
        // Bytes that are gone before the list's first use, as a stream built for one window can be.
        list->SetInitialValue(QByteArray("a\rb\rc"));
        c.use(*window, *list);
        EXPECT_EQ(Rows(*list), c.rows);
        window->Close();
    }
}

} // namespace
} // namespace tessary::test
