// What a list shows of its focus and its selection: the focus frame only where the list asks for
// it, and a row drawn as the current one only while it is selected.

#include "platform/listbox.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <tuple>

namespace tessary::test {
namespace {

using platform::Listbox;
using platform::Ref;

// Two lists side by side, one with the focus frame and one without, as the layout streams of the
// word-list window's list and the main window's result list give them.
class TwoListsWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void Layout() override
    {
        platform::SetProperties(*this, ui::Stream(ui::WindowLayout { "Lists", 300, 140 }));
    }
    void CreateControls() override
    {
        for (const auto& [name, left, tabIndex, ring] :
            { std::tuple { "Ringed", 10, 0, true }, std::tuple { "Plain", 160, 1, false } }) {
            ui::ListboxLayout layout { { name, left, 10, 120, 100, tabIndex }, ring, 0, {}, {} };
            const Ref<Listbox> list = CreateControl<Listbox>(*this, name, ui::Stream(layout));
            for (const char* row : { "a", "b", "c" })
                list->AddRow(row);
        }
    }
    Ref<Listbox> List(const char* name) const { return ControlAs<Listbox>(QString(name)); }
};
platform::ClassInfo TwoListsWindow::Class { "TwoListsWindow.TwoListsWindow" };

class ListboxLook : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        window = platform::ImplicitWindow<TwoListsWindow>();
        QApplication::setActiveWindow(window->Widget());
        ASSERT_TRUE(WaitFor([&] {
            return View("Ringed")->model() && View("Ringed")->model()->rowCount() == 3
                && View("Plain")->model() && View("Plain")->model()->rowCount() == 3;
        }));
    }
    void TearDown() override
    {
        window = nullptr;
        TessaryTest::TearDown();
    }

    QAbstractItemView* View(const char* name) const
    {
        return static_cast<QAbstractItemView*>(window->List(name)->Widget());
    }
    void Focus(const char* name) const
    {
        window->List(name)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return View(name)->hasFocus(); }));
    }
    // A list's left edge, two pixels deep, where a focus frame is drawn.
    QImage Edge(const char* name) const
    {
        const QRect list = View(name)->geometry();
        return window->Content()->grab(QRect(list.left(), list.top(), 2, list.height())).toImage();
    }
    // A row's right half, where no text is drawn.
    QImage Row(const char* name, int row) const
    {
        QAbstractItemView* view = View(name);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        return view->viewport()
            ->grab(QRect(rect.center().x(), rect.top(), rect.width() / 2, rect.height()))
            .toImage();
    }

    Ref<TwoListsWindow> window;
};

TEST_F(ListboxLook, TheFocusFrameIsDrawnRoundAListThatUsesItWhileItHasTheFocus)
{
    const struct {
        const char* list;
        const char* other;
        bool ring;
    } cases[] = { { "Ringed", "Plain", true }, { "Plain", "Ringed", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Focus(c.other);
        const QImage without = Edge(c.list);
        Focus(c.list);
        EXPECT_EQ(Edge(c.list) != without, c.ring);
        Focus(c.other);
        EXPECT_TRUE(Edge(c.list) == without);
    }
}

TEST_F(ListboxLook, ARowLooksSelectedOnlyWhenItIs)
{
    // Tabbing into a list makes its first row the view's current row, with nothing selected.
    Focus("Plain");
    QTest::keyClick(View("Plain"), Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return View("Ringed")->hasFocus(); }));
    const Ref<Listbox> list = window->List("Ringed");
    ASSERT_TRUE(View("Ringed")->currentIndex().isValid());
    ASSERT_EQ(list->ListIndex(), -1);
    EXPECT_TRUE(Row("Ringed", 0) == Row("Ringed", 2));

    list->SetListIndex(1);
    EXPECT_TRUE(Row("Ringed", 1) != Row("Ringed", 2));
    EXPECT_TRUE(Row("Ringed", 0) == Row("Ringed", 2));
}

} // namespace
} // namespace tessary::test
