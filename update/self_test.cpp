#include "update/self_test.h"

#include "app/app.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "update/update_window.h"

namespace tessary {

using platform::Label;
using platform::PushButton;

namespace update {

namespace {

// The layout property streams of the window and its three controls; the control streams list
// their properties in reverse.
struct Streams {
    QByteArray window, StaticText1, StaticText2, PushButton1;
};

const Streams& Layouts()
{
    static const Streams streams = [] {
        using namespace ui;
        const Font bold { QStringLiteral("System"), true };
        const Font plain { QStringLiteral("System"), false };
        Streams s;
        s.window = Stream(WindowLayout { "Self Test", 212, 102 });
        s.StaticText1 = Stream(LabelLayout { { "StaticText1", 38, 19, 67, 20, 0 }, "Version:", 0,
                                   { 0, 0, 0 }, false, bold },
            Order::Reversed);
        s.StaticText2 = Stream(LabelLayout { { "StaticText2", 104, 19, 71, 20, 1 }, "1.4.0 Intel",
                                   2, { 0, 0, 0 }, false, plain },
            Order::Reversed);
        s.PushButton1 = Stream(PushButtonLayout { { "PushButton1", 28, 61, 157, 21, 2 },
                                   "Check for Updates", true, false, bold },
            Order::Reversed);
        return s;
    }();
    return streams;
}

} // namespace

platform::ClassInfo selfTest::Class { "selfTest.selfTest" };

void selfTest::Layout()
{
    platform::SetProperties(*this, Layouts().window);
}

void selfTest::CreateControls()
{
    CreateControls0();
}

void selfTest::CreateControls0()
{
    const Streams& s = Layouts();
    CreateControl<Label>(*this, "StaticText1", s.StaticText1);
    CreateControl<Label>(*this, "StaticText2", s.StaticText2)
        ->Open.Bind(this, &selfTest::StaticText2_Open);
    CreateControl<PushButton>(*this, "PushButton1", s.PushButton1)
        ->Action.Bind(this, &selfTest::PushButton1_Action);
}

void selfTest::StaticText2_Open(Label& sender)
{
    sender.SetText(App()->LongVersion());
}

void selfTest::PushButton1_Action(PushButton&)
{
    // The update window's open event closes this window; the handler goes on all the same.
    tessary::updateWindow()->ShowModal();
    // The accessor finds none open: it builds a fresh window, which closes at once, so that no
    // self-test window remains.
    tessary::selfTest()->Close();
}

} // namespace update

} // namespace tessary
