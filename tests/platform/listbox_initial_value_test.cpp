// A list's initial value: one row per CR-separated piece, whose texts share one decoded text.

#include "platform/listbox.h"
#include "platform/window.h"
#include "tests/support/fixture.h"

namespace tessary::test {
namespace {

using platform::Listbox;
using platform::Ref;

class InitialValueWindow : public platform::Window {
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

} // namespace
} // namespace tessary::test
