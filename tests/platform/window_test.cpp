// Windows: the accessor, the order in which a window is built, the close protocol, lifetime
// inside a window's own handlers, and the default and cancel buttons.

#include "platform/controls.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>

namespace tessary::test {
namespace {

using platform::Label;
using platform::PushButton;
using platform::Ref;
using platform::TextField;

// What the next probe window is built with, and what its code saw.
struct ProbeState {
    // The defaults of done are chosen so that a handler that never ran cannot pass: open starts
    // true and controls starts at 99, never 0.
    bool visible = true;
    bool withDefault = true;
    bool refuseClose = false;
    QStringList log;
    int ok = 0, cancel = 0;
    // Seen inside Done's handler after the window closed itself.
    struct {
        bool ran = false;
        bool open = true;
        QString title, caption;
        bool ownerGone = false;
        size_t controls = 99;
    } done;
};
// ProbeWindow's overrides read and log into this state. The fixture points it at its own probe
// from SetUp until TearDown, so it is null outside a test.
ProbeState* state = nullptr;

// A list as one readable text, for comparisons whose failures should say what happened.
std::string Lines(const QStringList& lines)
{
    return lines.join(u" | ").toStdString();
}

// Builds one push button's layout stream from a place, a caption and the default and cancel flags.
QByteArray Button(ui::Place place, const QString& caption, bool isDefault, bool cancel)
{
    ui::PushButtonLayout layout;
    layout.place = std::move(place);
    layout.caption = caption;
    layout.isDefault = isDefault;
    layout.cancel = cancel;
    return ui::Stream(layout);
}

class ProbeWindow : public platform::Window {
public:
    static platform::ClassInfo Class;

    // Runs first, and takes the window's visibility from the state so that a test can build the
    // window hidden.
    void Layout() override
    {
        state->log << "Layout";
        ui::WindowLayout layout;
        layout.title = "Probe";
        layout.width = 260;
        layout.height = 140;
        layout.visible = state->visible;
        platform::SetProperties(*this, ui::Stream(layout));
    }

    // Tab indexes 0 to 4 give Caption, Entry, OK, Cancel and Done in that order. Whether OK is the
    // default button comes from the state.
    void CreateControls() override
    {
        // The layout is in place before any control exists.
        state->log
            << QStringLiteral("CreateControls %1x%2 %3").arg(Width()).arg(Height()).arg(Title());
        ui::LabelLayout caption;
        caption.place = { "Caption", 10, 10, 120, 20, 0, true };
        caption.text = "Word";
        CreateControl<Label>(*this, "Caption", ui::Stream(caption))
            ->Open.Bind(this, &ProbeWindow::Caption_Open);
        ui::TextFieldLayout entry;
        entry.place = { "Entry", 10, 40, 120, 22, 1, true };
        CreateControl<TextField>(*this, "Entry", ui::Stream(entry));
        CreateControl<PushButton>(*this, "OK",
            Button({ "OK", 170, 110, 80, 20, 2, true }, "OK", state->withDefault, false))
            ->Action.Bind(this, &ProbeWindow::OK_Action);
        CreateControl<PushButton>(
            *this, "Cancel", Button({ "Cancel", 80, 110, 80, 20, 3, true }, "Cancel", false, true))
            ->Action.Bind(this, &ProbeWindow::Cancel_Action);
        CreateControl<PushButton>(
            *this, "Done", Button({ "Done", 10, 110, 60, 20, 4, true }, "Done", false, false))
            ->Action.Bind(this, &ProbeWindow::Done_Action);
    }

    Ref<Label> Caption() const { return ControlAs<Label>(u"Caption"); }
    Ref<TextField> Entry() const { return ControlAs<TextField>(u"Entry"); }
    Ref<PushButton> OK() const { return ControlAs<PushButton>(u"OK"); }
    Ref<PushButton> Cancel() const { return ControlAs<PushButton>(u"Cancel"); }
    Ref<PushButton> Done() const { return ControlAs<PushButton>(u"Done"); }

    // The log line "registered=1" means the accessor already returns this window while its
    // controls' Open events fire.
    void Caption_Open(Label& sender)
    {
        state->log << QStringLiteral("Caption.Open %1 registered=%2")
                          .arg(sender.Text())
                          .arg(platform::GetImplicitWindow(Class) == this);
    }
    void OK_Action(PushButton&) { ++state->ok; }
    // Logs after Close, showing that the title is still readable once the window has closed.
    void Cancel_Action(PushButton& sender)
    {
        ++state->cancel;
        Close();
        state->log << sender.Caption() + " closed " + Title();
    }
    void Done_Action(PushButton& sender)
    {
        Close();
        // Both objects must outlive the close until this handler returns.
        state->done.ran = true;
        state->done.open = IsOpen();
        state->done.title = Title();
        state->done.controls = Controls().size();
        state->done.caption = sender.Caption();
        state->done.ownerGone = sender.Owner() == nullptr;
        sender.SetCaption("Closed");
    }

    void Event_Open() override
    {
        state->log << QStringLiteral("Open registered=%1 controls=%2")
                          .arg(platform::GetImplicitWindow(Class) == this)
                          .arg(Controls().size());
    }
    // Returning true keeps the window open. appQuitting is false both for Close() and for the
    // close box.
    bool CancelClose(bool appQuitting) override
    {
        state->log << QStringLiteral("CancelClose quitting=%1").arg(appQuitting);
        return state->refuseClose;
    }
    // Runs while the controls still exist, so the count is 5 and Caption() is non-null.
    void Event_Close() override
    {
        state->log << QStringLiteral("Close controls=%1 caption=%2")
                          .arg(Controls().size())
                          .arg(Caption() ? Caption()->Text() : QString());
    }
};

platform::ClassInfo ProbeWindow::Class { "ProbeWindow.ProbeWindow" };

// Returns the open window of this class, or builds a new one.
Ref<ProbeWindow> Probe()
{
    return platform::ImplicitWindow<ProbeWindow>();
}

class Windows : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        state = &probe;
    }
    void TearDown() override
    {
        TessaryTest::TearDown();
        state = nullptr;
    }
    // Deletes now the objects whose deletion was deferred, so a QPointer to a closed window's
    // widget becomes null.
    static void DeleteLater()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ProbeState probe;
};

TEST_F(Windows, AccessorGivesTheOpenWindowThenAFreshOneAfterClose)
{
    const Ref<ProbeWindow> first = Probe();
    EXPECT_EQ(Probe().get(), first.get());
    EXPECT_EQ(platform::GetImplicitWindow(ProbeWindow::Class), first.get());
    const Ref<Label> oldCaption = first->Caption();
    const Ref<PushButton> oldOK = first->OK();
    oldCaption->SetText("changed");

    first->Close();
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(platform::GetImplicitWindow(ProbeWindow::Class), nullptr);

    const Ref<ProbeWindow> second = Probe();
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->IsOpen());
    EXPECT_EQ(Probe().get(), second.get());
    ASSERT_EQ(second->Controls().size(), 5u);
    EXPECT_NE(second->Caption().get(), oldCaption.get());
    EXPECT_NE(second->OK().get(), oldOK.get());
    EXPECT_NE(second->OK()->Widget(), nullptr);
    // The caption is "Word" again although the first window's caption was set to "changed", so
    // nothing carries over to the new window.
    EXPECT_EQ(second->Caption()->Text(), u"Word");
    EXPECT_EQ(oldCaption->Owner(), nullptr);
    EXPECT_EQ(second->Caption()->Owner(), second.get());
}

TEST_F(Windows, IsBuiltInOrderBeforeTheAccessorReturns)
{
    const Ref<ProbeWindow> window = Probe();
    // The order is Layout, then CreateControls, then each control's Open, then the window's Open.
    // The size and title set in Layout are already visible in CreateControls, and all 5 controls
    // exist before the window's Open.
    const QStringList expected {
        "Layout",
        "CreateControls 260x140 Probe",
        "Caption.Open Word registered=1",
        "Open registered=1 controls=5",
    };
    EXPECT_EQ(Lines(probe.log), Lines(expected));
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Widget()->isVisible());
    EXPECT_EQ(window->Content()->size(), QSize(260, 140));
    EXPECT_EQ(window->Widget()->windowTitle(), u"Probe");
    // Building again through the accessor raises no event a second time.
    Probe();
    EXPECT_EQ(Lines(probe.log), Lines(expected));
}

TEST_F(Windows, BuiltHiddenStaysHiddenUntilShown)
{
    probe.visible = false;
    const Ref<ProbeWindow> window = Probe();
    // A hidden window is built through the same four steps as a visible one.
    EXPECT_EQ(probe.log.size(), 4);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(window->Widget()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->Widget()->isVisible());
    // Reaching it again through the accessor does not show it either.
    Probe()->Caption()->SetText("still hidden");
    EXPECT_FALSE(window->Widget()->isVisible());

    window->Show();
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Widget()->isVisible());
}

TEST_F(Windows, CloseRunsTheCloseEventWhileControlsExistThenDropsThem)
{
    const Ref<ProbeWindow> window = Probe();
    const Ref<PushButton> ok = window->OK();
    const QPointer<QMainWindow> widget = window->Widget();
    probe.log.clear();

    window->Close();
    // CancelClose is asked first, then the close event runs while the controls are still there.
    // Only after that are the controls, the default and cancel buttons, and the open-window entry
    // dropped.
    EXPECT_EQ(
        Lines(probe.log), Lines({ "CancelClose quitting=0", "Close controls=5 caption=Word" }));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(window->Controls().empty());
    EXPECT_EQ(window->ControlByName(u"OK"), nullptr);
    EXPECT_EQ(ok->Owner(), nullptr);
    EXPECT_EQ(window->DefaultButton(), nullptr);
    EXPECT_EQ(window->CancelButton(), nullptr);
    EXPECT_TRUE(std::find(platform::OpenWindows().begin(), platform::OpenWindows().end(),
                    Ref<platform::Window>(window.get()))
        == platform::OpenWindows().end());
    // The closed widget is hidden but stays alive until deferred deletes run.
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    DeleteLater();
    EXPECT_FALSE(widget);

    // A second close is no close at all.
    window->Close();
    // Still two entries, so neither CancelClose nor the close event ran again.
    EXPECT_EQ(probe.log.size(), 2);
    // Its successor is a new window with new controls.
    EXPECT_NE(Probe().get(), window.get());
}

TEST_F(Windows, CancelCloseKeepsTheWindowOpen)
{
    probe.refuseClose = true;
    const Ref<ProbeWindow> window = Probe();
    probe.log.clear();

    window->Close();
    // The close box goes the same way.
    window->Widget()->close();
    EXPECT_EQ(Lines(probe.log), Lines({ "CancelClose quitting=0", "CancelClose quitting=0" }));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->Widget()->isVisible());
    EXPECT_EQ(window->Controls().size(), 5u);
    EXPECT_EQ(Probe().get(), window.get());

    probe.refuseClose = false;
    // Once the refusal is lifted, the close box closes the window, and the close event still sees
    // all 5 controls.
    window->Widget()->close();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(probe.log.last(), u"Close controls=5 caption=Word");
}

TEST_F(Windows, WindowThatClosesInItsOwnHandlerStaysValidUntilTheHandlerReturns)
{
    // Only a QPointer to the widget survives the scope, so the test learns when the framework has
    // deleted it.
    QPointer<QPushButton> button;
    {
        // The test holds no reference: the window and its button are kept only by the
        // framework, which drops them during the close.
        button = qobject_cast<QPushButton*>(Probe()->Done()->Widget());
    }
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(probe.done.ran);
    EXPECT_FALSE(probe.done.open);
    EXPECT_EQ(probe.done.title, u"Probe");
    // By the time the handler reads them, the window has no controls and the button has no owner.
    // The caption is still "Done", because it is read before SetCaption changes it.
    EXPECT_EQ(probe.done.controls, 0u);
    EXPECT_EQ(probe.done.caption, u"Done");
    EXPECT_TRUE(probe.done.ownerGone);
    EXPECT_EQ(platform::GetImplicitWindow(ProbeWindow::Class), nullptr);
    EXPECT_TRUE(platform::OpenWindows().empty());
    DeleteLater();
    EXPECT_FALSE(button);
}

TEST_F(Windows, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    // Without a default button, Return presses nothing while Escape still reaches Cancel. A
    // disabled default button ignores Return.
    const struct {
        const char* name;
        bool withDefault, okEnabled;
        Qt::Key key;
        int ok, cancel;
    } cases[] = {
        { "Return", true, true, Qt::Key_Return, 1, 0 },
        { "Enter", true, true, Qt::Key_Enter, 1, 0 },
        { "Escape", true, true, Qt::Key_Escape, 0, 1 },
        { "Return without a default button", false, true, Qt::Key_Return, 0, 0 },
        { "Escape without a default button", false, true, Qt::Key_Escape, 0, 1 },
        { "Return with the default button disabled", true, false, Qt::Key_Return, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe.withDefault = c.withDefault;
        probe.ok = probe.cancel = 0;
        // The window Ref goes out of scope inside the block, so only the framework keeps the
        // window; that is what lets Escape's close be seen through the accessor.
        QPointer<QLineEdit> entry;
        {
            const Ref<ProbeWindow> window = Probe();
            window->OK()->SetEnabled(c.okEnabled);
            EXPECT_EQ(window->DefaultButton() != nullptr, c.withDefault);
            entry = qobject_cast<QLineEdit*>(window->Entry()->Widget());
        }
        ASSERT_TRUE(entry);
        QTest::keyClicks(entry, "meat");
        QTest::keyClick(entry, c.key);
        EXPECT_EQ(probe.ok, c.ok);
        EXPECT_EQ(probe.cancel, c.cancel);
        // The cancel button closes its window: Escape must leave nothing dangling.
        EXPECT_EQ(platform::GetImplicitWindow(ProbeWindow::Class) == nullptr, c.cancel == 1);
        // Everything is closed and deleted between cases, so the next Probe builds a fresh window
        // with the case's withDefault.
        CloseAllWindows();
        DeleteLater();
    }
}

TEST_F(Windows, ReturnPressesTheLatestDefaultButton)
{
    const Ref<ProbeWindow> window = Probe();
    int done = 0;
    // Done becomes the default button after OK; Return goes to the newer one only.
    window->Done()->Action.Unbind();
    struct Counter {
        int* count;
        void Hit(PushButton&) { ++*count; }
    } counter { &done };
    window->Done()->Action.Bind(&counter, &Counter::Hit);
    window->Done()->SetDefault(true);
    QTest::keyClick(window->Entry()->Widget(), Qt::Key_Return);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(probe.ok, 0);

    // Clearing Done's default status sends Return back to OK, the earlier default button.
    window->Done()->SetDefault(false);
    QTest::keyClick(window->Entry()->Widget(), Qt::Key_Return);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(probe.ok, 1);
}

TEST_F(Windows, ShowModalReturnsOnceTheWindowHasClosedWhileEventsGoOn)
{
    const Ref<ProbeWindow> window = Probe();
    bool ranInside = false;
    // A zero-delay timer runs inside the event loop that ShowModal keeps turning. Pushing Cancel
    // closes the window, and that lets ShowModal return. If the timer had run anywhere else,
    // ranInside would be false.
    QTimer::singleShot(0, [&] {
        ranInside = window->IsOpen() && window->Widget()->isModal();
        window->Cancel()->Push();
    });
    window->ShowModal();
    EXPECT_TRUE(ranInside);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(probe.cancel, 1);
}

} // namespace
} // namespace tessary::test
