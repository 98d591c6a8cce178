// The focus frame: a text area and a list that use it draw, while they have the focus, the frame
// that a focused text field draws; nothing else changes their look.

#include "platform/listbox.h"
#include "platform/textarea.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <iterator>

namespace tessary::test {
namespace {

using platform::RectControl;
using platform::Ref;

// A text field beside the controls that may draw its focus frame, each as its window's layout
// streams give it; "Plain" is an area that does not use the frame, "Ringed" one that holds more
// lines than it shows.
class FramesWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void Layout() override
    {
        platform::SetProperties(*this, ui::Stream(ui::WindowLayout { "Frames", 420, 260 }));
    }
    void CreateControls() override
    {
        CreateControl<platform::TextField>(*this, "Field",
            ui::Stream(ui::TextFieldLayout { { "Field", 10, 10, 180, 25, 0 }, 0, {} }));
        CreateControl<platform::TextArea>(*this, "Ringed",
            ui::Stream(ui::TextAreaLayout {
                { "Ringed", 10, 50, 180, 100, 1 }, QString("line\r").repeated(20), {} }));
        CreateControl<platform::TextArea>(*this, "Plain",
            ui::Stream(ui::TextAreaLayout { { "Plain", 210, 50, 180, 100, 2 }, {}, {} }))
            ->SetUseFocusRing(false);
        const Ref<platform::Listbox> list = CreateControl<platform::Listbox>(*this, "List",
            ui::Stream(ui::ListboxLayout { { "List", 10, 160, 180, 80, 3 }, true, 0, {}, {} }));
        for (const char* row : { "a", "b" })
            list->AddRow(row);
    }
    Ref<RectControl> Control(const char* name) const
    {
        return ControlAs<RectControl>(QString(name));
    }
};
platform::ClassInfo FramesWindow::Class { "FramesWindow.FramesWindow" };

class FocusFrame : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        window = platform::ImplicitWindow<FramesWindow>();
        QApplication::setActiveWindow(window->Widget());
    }
    void TearDown() override
    {
        window = nullptr;
        TessaryTest::TearDown();
    }

    void Focus(const char* name) const
    {
        window->Control(name)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return window->Control(name)->Widget()->hasFocus(); }));
    }
    // The control's edge where a frame is drawn: its four corners, and two pixels deep along
    // the top and down the sides from the top corners, side by side in one image.
    QImage Edge(const char* name) const
    {
        const QRect r = window->Control(name)->Widget()->geometry();
        constexpr int kLength = 12, kDepth = 2, kCorner = 3;
        const QRect parts[] = {
            { r.left(), r.top(), kLength, kDepth },
            { r.right() - kLength + 1, r.top(), kLength, kDepth },
            { r.left(), r.top(), kDepth, kLength },
            { r.right() - kDepth + 1, r.top(), kDepth, kLength },
            { r.left(), r.top(), kCorner, kCorner },
            { r.right() - kCorner + 1, r.top(), kCorner, kCorner },
            { r.left(), r.bottom() - kCorner + 1, kCorner, kCorner },
            { r.right() - kCorner + 1, r.bottom() - kCorner + 1, kCorner, kCorner },
        };
        QImage edge(int(std::size(parts)) * kLength, kLength, QImage::Format_ARGB32);
        edge.fill(Qt::black);
        QPainter painter(&edge);
        int x = 0;
        for (const QRect& part : parts) {
            painter.drawPixmap(x, 0, window->Content()->grab(part));
            x += kLength;
        }
        return edge;
    }

    Ref<FramesWindow> window;
};

TEST_F(FocusFrame, AControlThatUsesItLooksLikeAFocusedFieldWhileItHasTheFocus)
{
    Focus("Field");
    const QImage focusedField = Edge("Field");
    const struct {
        const char* name;
        bool ring;
    } cases[] = { { "Ringed", true }, { "List", true }, { "Plain", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Focus("Field");
        const QImage unfocused = Edge(c.name);
        EXPECT_TRUE(unfocused != focusedField);
        Focus(c.name);
        EXPECT_EQ(Edge(c.name) == focusedField, c.ring);
        EXPECT_EQ(Edge(c.name) == unfocused, !c.ring);
        Focus("Field");
        EXPECT_TRUE(Edge(c.name) == unfocused);
    }
}

TEST_F(FocusFrame, StaysWholeWhileTheUserTypesLinesIntoAFullArea)
{
    Focus("Field");
    const QImage focusedField = Edge("Field");
    Focus("Ringed");
    QTest::keyClicks(window->Control("Ringed")->Widget(), "more\rlines\rat\rthe\rtop\r");
    // The area lays out its scroll bar and its viewport again in posted events.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Edge("Ringed") == focusedField);
}

TEST_F(FocusFrame, TurningItOffTakesItAwayAtOnce)
{
    Focus("Field");
    const QImage unfocused = Edge("Ringed");
    Focus("Ringed");
    ASSERT_TRUE(Edge("Ringed") != unfocused);
    window->ControlAs<platform::TextArea>(QStringLiteral("Ringed"))->SetUseFocusRing(false);
    EXPECT_TRUE(Edge("Ringed") == unfocused);
}

} // namespace
} // namespace tessary::test
