// A list's view outlives its list by a few events after a close (it is deleted later); nothing
// that reaches the view then may reach the list.

#include "platform/listbox.h"
#include "platform/window.h"
#include "tests/support/fixture.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPointer>
#include <QShowEvent>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Listbox;
using platform::Ref;

class RowsWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void CreateControls() override
    {
        Ref<Listbox> list = New<Listbox>();
        list->Constructor();
        AddControl("List", list);
        for (const char* row : { "a", "b", "c" })
            list->AddRow(row);
        list->CellClick.Bind(this, &RowsWindow::List_CellClick);
    }
    Ref<Listbox> List() const { return ControlAs<Listbox>(u"List"); }
    bool List_CellClick(Listbox&, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
    {
        ++clicks;
        return false;
    }
    int clicks = 0;
};
platform::ClassInfo RowsWindow::Class { "RowsWindow.RowsWindow" };

class ListboxLifetime : public TessaryTest { };

TEST_F(ListboxLifetime, AViewLeftBehindByItsListShowsNothingAndReachesNoList)
{
    QPointer<QAbstractItemView> view;
    QPoint row;
    {
        Ref<RowsWindow> window = platform::ImplicitWindow<RowsWindow>();
        Ref<Listbox> list = window->List();
        view = static_cast<QAbstractItemView*>(list->Widget());
        ASSERT_TRUE(WaitFor([&] { return view->model() && view->model()->rowCount() == 3; }));
        row = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
        // The point is on a row: a press there reaches a living list.
        ASSERT_EQ(window->clicks, 1);
        window->Close();
    }
    // The window and its list are gone; their widgets wait for the next events.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->model(), nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
    // No user path shows a closed window's view again: the event is sent as a show would.
    QShowEvent show;
    QCoreApplication::sendEvent(view, &show);
    EXPECT_EQ(view->model(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
}

} // namespace
} // namespace tessary::test
