// Exceptions in event code: reported once in a message box, then the application quits through
// the normal path, so every window's close event still runs.

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "ui/stream.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace tessary::test {
namespace {

using platform::PushButton;
using platform::Ref;

// Raising exceptions from button clicks in two window classes checks that the platform reports
// each exception in exactly one message box, marks itself as quitting with exit status 1, and runs
// the close event of every open window. The close events append window titles to a log that the
// fixture supplies. Each test sets that log in SetUp and clears it in TearDown, so it is only
// written while a test runs. A test that ends in a quit calls platform::ResetRun before it starts
// another run in the same process.
QStringList* closes = nullptr;

// A window with one button that raises, and a close event that can raise too.
template<int N> class FaultyWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    // Each instantiation of the template has its own flag, and the flag keeps its value between
    // tests, so SetUp clears both.
    static inline bool throwOnClose = false;
    void Layout() override
    {
        platform::SetProperties(
            *this, ui::StreamWriter().Text("Title", QStringLiteral("Faulty%1").arg(N)).Bytes());
    }
    void CreateControls() override
    {
        ui::PushButtonLayout fail;
        fail.place = { "Fail", 10, 10, 80, 20, 0, true };
        fail.caption = "Fail";
        CreateControl<PushButton>(*this, "Fail", ui::Stream(fail))
            ->Action.Bind(this, &FaultyWindow::Fail_Action);
        ui::PushButtonLayout nil;
        nil.place = { "Nil", 100, 10, 80, 20, 1, true };
        nil.caption = "Nil";
        CreateControl<PushButton>(*this, "Nil", ui::Stream(nil))
            ->Action.Bind(this, &FaultyWindow::Nil_Action);
    }
    // Returns the Qt widget behind the named platform button, so QTest can click it directly.
    QPushButton* Button(const char* name) const
    {
        return qobject_cast<QPushButton*>(
            ControlAs<PushButton>(QString::fromLatin1(name))->Widget());
    }
    void Fail_Action(PushButton&) { throw std::runtime_error("the word list is on fire"); }
    void Nil_Action(PushButton&)
    {
        // A member called through an empty reference.
        Ref<PushButton> none;
        none->SetCaption("never");
    }
    // The title is logged before any throw, so a close event that raises still shows up in the
    // order checked by the second test.
    void Event_Close() override
    {
        *closes << Title();
        if (throwOnClose)
            throw std::runtime_error("cannot close");
    }
};

// Each instantiation gets a different class name, so the two windows count as separate classes.
template<int N>
platform::ClassInfo FaultyWindow<N>::Class { N == 1 ? "Faulty1.Faulty1" : "Faulty2.Faulty2" };

class Exceptions : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        closes = &closed;
        FaultyWindow<1>::throwOnClose = false;
        FaultyWindow<2>::throwOnClose = false;
        AnswerMessageBoxes();
    }
    void TearDown() override
    {
        TessaryTest::TearDown();
        closes = nullptr;
    }
    QStringList closed;
};

TEST_F(Exceptions, ExceptionInAnEventIsReportedThenTheApplicationQuits)
{
    const struct {
        const char* button;
        const char* reported;
    } cases[] = {
        { "Fail", "the word list is on fire" },
        { "Nil", "NilObjectException" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        messages.clear();
        closed.clear();
        // A QPointer becomes null if the button is deleted, instead of being left dangling.
        QPointer<QPushButton> button;
        // This window is opened first, so Faulty1 is the newest window and closes first, which
        // matches the expected "Faulty1,Faulty2".
        const Ref<platform::Window> other = platform::ImplicitWindow<FaultyWindow<2>>();
        {
            // Only the button pointer outlives this block, yet the close log shows that Faulty1
            // stays open until the quit.
            button = platform::ImplicitWindow<FaultyWindow<1>>()->Button(c.button);
        }
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);

        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.reported))) << messages[0].toStdString();
        EXPECT_TRUE(platform::IsQuitting());
        EXPECT_EQ(platform::ExitStatus(), 1);
        // Every window closed through its close event, the newest first.
        EXPECT_EQ(closed.join(u','), u"Faulty1,Faulty2");
        EXPECT_TRUE(platform::OpenWindows().empty());
        EXPECT_FALSE(other->IsOpen());
        // Clears the quitting state so the next case starts a fresh run.
        platform::ResetRun();
    }
}

TEST_F(Exceptions, ExceptionWhileQuittingIsNotReportedAgain)
{
    // Set before the click, so the close event raises while the platform is already quitting from
    // the first exception.
    FaultyWindow<1>::throwOnClose = true;
    const Ref<platform::Window> second = platform::ImplicitWindow<FaultyWindow<2>>();
    // Opened last, so its raising close event runs before Faulty2's.
    const Ref<FaultyWindow<1>> first = platform::ImplicitWindow<FaultyWindow<1>>();
    QTest::mouseClick(first->Button("Fail"), Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(platform::IsQuitting());
    // The close event that raised still let the other window close.
    EXPECT_EQ(closed.join(u','), u"Faulty1,Faulty2");
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(second->IsOpen());
}

TEST_F(Exceptions, ModalsStillRunAfterAQuitHasBeenForgotten)
{
    const Ref<FaultyWindow<1>> window = platform::ImplicitWindow<FaultyWindow<1>>();
    QTest::mouseClick(window->Button("Fail"), Qt::LeftButton);
    ASSERT_TRUE(platform::IsQuitting());
    // After a quit has been reset, message boxes shown later must still be answered and recorded.
    platform::ResetRun();
    messages.clear();
    // A later run in the same process gets its message boxes answered again.
    platform::MsgBox("still answered");
    EXPECT_EQ(messages, QStringList { "still answered" });
}

} // namespace
} // namespace tessary::test
