// Layout property streams: how values are encoded, how a stream is applied to a window or a
// control, and what a broken stream does.

#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/progress_bar.h"
#include "platform/runtime.h"
#include "platform/textarea.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "ui/stream.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <cstdint>
#include <limits>

namespace tessary::test {
namespace {

using platform::Label;
using platform::PushButton;
using platform::Ref;

// Bytes written out by hand; a literal may hold NUL bytes.
template<size_t N> QByteArray B(const char (&bytes)[N])
{
    // N counts the literal's terminating NUL, so N - 1 keeps every written byte, embedded NULs
    // included, and drops only that terminator; B("Visible \x00") is 9 bytes, not the 8 that a
    // C-string constructor would stop at.
    return QByteArray(bytes, N - 1);
}

// A layout of a control class at a place, every other value the class's shared one.
template<class L> L At(ui::Place place)
{
    // The layout starts default-constructed, so every field but place keeps its class default;
    // only the name, geometry and tab fields that Place carries are set from the argument.
    L layout;
    layout.place = std::move(place);
    return layout;
}

// A window that only hosts the controls a test creates in it; its own stream is set per test.
QByteArray hostStream;

class HostWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    // The window's stream is read from hostStream each time Layout runs, so a test must set
    // hostStream before the window is built for it to take effect.
    void Layout() override { platform::SetProperties(*this, hostStream); }
};

platform::ClassInfo HostWindow::Class { "HostWindow.HostWindow" };

// Fixture that owns at most one lazily made host window per test and builds each tested control in
// a throwaway window of its own.
class LayoutStreams : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        // Each test starts from a host stream whose only entry hides the window, so a leftover
        // stream from an earlier test cannot shape this one's host.
        hostStream = ui::StreamWriter().Boolean("Visible", false).Bytes();
    }
    Ref<HostWindow> Host()
    {
        // Built on first call only, and laid out from whatever hostStream holds at that moment;
        // tests that set hostStream do so before their first Host() call.
        if (!host)
            host = platform::ImplicitWindow<HostWindow>();
        return host;
    }
    // A control made the way every window makes its controls, each in a window of its own so
    // that two controls may carry the same name.
    template<class C> Ref<C> Make(const QString& name, QByteArrayView stream)
    {
        // A fresh window per call, made with the same ClassInfo each time; CreateControl then
        // applies the stream to the new control of class C.
        const Ref<HostWindow> window(new HostWindow);
        window->Constructor(HostWindow::Class);
        return CreateControl<C>(*window, name, stream);
    }
    Ref<HostWindow> host;
};

// Each entry is the name, one space, then the value: Int32 as four big-endian bytes, Boolean as
// one byte, Color as three bytes, String and Text as a four-byte big-endian byte count followed by
// the bytes. For example -1 becomes FF FF FF FF and the lowest Int32 80 00 00 00; Raw appends its
// bytes with no name.
TEST(StreamWriter, EncodesEachValueTypeAfterItsName)
{
    using W = ui::StreamWriter;
    const struct {
        const char* name;
        QByteArray written, expected;
    } cases[] = {
        { "empty string", W().String("Text", {}).Bytes(), B("Text \x00\x00\x00\x00") },
        { "empty text", W().Text("Text", {}).Bytes(), B("Text \x00\x00\x00\x00") },
        { "lowest Int32", W().Int32("Index", std::numeric_limits<std::int32_t>::min()).Bytes(),
            B("Index \x80\x00\x00\x00") },
        { "minus one", W().Int32("Index", -1).Bytes(), B("Index \xFF\xFF\xFF\xFF") },
        { "big-endian", W().Int32("Left", 0x01020304).Bytes(), B("Left \x01\x02\x03\x04") },
        { "highest Int32", W().Int32("Top", std::numeric_limits<std::int32_t>::max()).Bytes(),
            B("Top \x7F\xFF\xFF\xFF") },
        { "true", W().Boolean("Visible", true).Bytes(), B("Visible \x01") },
        { "false", W().Boolean("Visible", false).Bytes(), B("Visible \x00") },
        { "colour", W().Color("TextColor", { 0xFF, 0x03, 0x09 }).Bytes(),
            B("TextColor \xFF\x03\x09") },
        // Counts are bytes of UTF-8, not characters.
        { "e acute", W().Text("Text", QString::fromUtf8("\xC3\xA9")).Bytes(),
            B("Text \x00\x00\x00\x02\xC3\xA9") },
        { "outside the BMP", W().Text("Text", QString::fromUtf8("a\xF0\x9F\x98\x80")).Bytes(),
            B("Text \x00\x00\x00\x05"
              "a\xF0\x9F\x98\x80") },
        // Every line break is stored as one CR.
        { "line breaks", W().Text("Text", "a\r\nb\nc\rd").Bytes(),
            B("Text \x00\x00\x00\x07"
              "a\rb\rc\rd") },
        { "raw bytes", W().String("InitialValue", "x\ry").Bytes(),
            B("InitialValue \x00\x00\x00\x03"
              "x\ry") },
        { "entries in order", W().Int32("Left", 1).Boolean("Bold", true).Raw("Z").Bytes(),
            B("Left \x00\x00\x00\x01"
              "Bold \x01"
              "Z") },
    };
    // Each case's name goes into the failure trace, so a mismatch shows which encoding broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing space-separated hex makes a failure print readable bytes instead of raw binary
        // with NULs.
        EXPECT_EQ(c.written.toHex(' '), c.expected.toHex(' '));
    }
}

TEST_F(LayoutStreams, ProgressBarAndSocketStreamsAreByteForByteTheExpectedLayouts)
{
    // A progress bar's stream has no TabIndex and no TabStop.
    const QByteArray bar = B("Name \x00\x00\x00\x03"
                             "Bar"
                             "Index \x80\x00\x00\x00"
                             "Left \x00\x00\x00\x14"
                             "Top \x00\x00\x00\x2E"
                             "Width \x00\x00\x01\x04"
                             "Height \x00\x00\x00\x0C"
                             "LockLeft \x00"
                             "LockTop \x00"
                             "LockRight \x00"
                             "LockBottom \x00"
                             "TabPanelIndex \x00\x00\x00\x00"
                             "Visible \x01"
                             "HelpTag \x00\x00\x00\x00"
                             "AutoDeactivate \x01"
                             "Enabled \x01"
                             "Value \x00\x00\x00\x00"
                             "Maximum \x00\x00\x00\x64"
                             "InitialParent \x00\x00\x00\x00");
    // Place lists name, left, top, width, height; traced into the bytes above, 20, 46, 260 and 12
    // become 0x14, 0x2E, 0x104 and 0x0C, and the Maximum of 100 becomes 0x64.
    const QByteArray stream
        = ui::Stream(ui::ProgressBarLayout { { "Bar", 20, 46, 260, 12 }, 0, 100 });
    EXPECT_EQ(stream.toHex(' '), bar.toHex(' '));
    // The same bytes also build a working control whose widget geometry, maximum and value match
    // the layout.
    const Ref<platform::ProgressBar> made = Make<platform::ProgressBar>("Bar", stream);
    EXPECT_EQ(made->Widget()->geometry(), QRect(20, 46, 260, 12));
    EXPECT_EQ(made->Maximum(), 100);
    EXPECT_EQ(made->Value(), 0);

    // A socket layout has no Name or geometry entries at all, only an empty Address and a zero
    // Port.
    EXPECT_EQ(ui::Stream(ui::SocketLayout {}).toHex(' '),
        B("Address \x00\x00\x00\x00"
          "Port \x00\x00\x00\x00")
            .toHex(' '));
}

TEST_F(LayoutStreams, SeparatorStreamIsByteForByteTheExpectedLayout)
{
    const QByteArray expected = B("Name \x00\x00\x00\x04"
                                  "Sep1"
                                  "Index \x80\x00\x00\x00"
                                  "Left \x00\x00\x00\x16"
                                  "Top \x00\x00\x01\x49"
                                  "Width \x00\x00\x00\xFB"
                                  "Height \x00\x00\x00\x0A"
                                  "LockLeft \x00"
                                  "LockTop \x00"
                                  "LockRight \x00"
                                  "LockBottom \x00"
                                  "TabPanelIndex \x00\x00\x00\x00"
                                  "TabIndex \x00\x00\x00\x0C"
                                  "TabStop \x01"
                                  "InitialParent \x00\x00\x00\x00"
                                  "Visible \x01"
                                  "HelpTag \x00\x00\x00\x00"
                                  "AutoDeactivate \x01"
                                  "Enabled \x01");
    // The last two Place fields are the tab index and tab stop: 12 and true give TabIndex 0x0C and
    // TabStop 01 above, while 329 and 251 become Top 0x149 and Width 0xFB.
    const QByteArray stream
        = ui::Stream(At<ui::SeparatorLayout>({ "Sep1", 22, 329, 251, 10, 12, true }));
    EXPECT_EQ(stream.toHex(' '), expected.toHex(' '));

    const Ref<platform::Separator> separator = Make<platform::Separator>("Sep1", stream);
    EXPECT_EQ(separator->Name(), u"Sep1");
    // Every layout stream writes Index as the lowest Int32, and the control reads it back
    // unchanged.
    EXPECT_EQ(separator->Index(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(separator->Left(), 22);
    EXPECT_EQ(separator->Top(), 329);
    EXPECT_EQ(separator->Width(), 251);
    EXPECT_EQ(separator->Height(), 10);
    EXPECT_EQ(separator->TabIndex(), 12);
    EXPECT_EQ(separator->Widget()->geometry(), QRect(22, 329, 251, 10));
    // Properties with no accessor are still readable by name, with the type their stream entry
    // carried: a Boolean false, a Boolean true, and an empty string.
    EXPECT_EQ(separator->Property("LockLeft"), QVariant(false));
    EXPECT_EQ(separator->Property("AutoDeactivate"), QVariant(true));
    EXPECT_EQ(separator->Property("InitialParent"), QVariant(QString()));
}

TEST_F(LayoutStreams, TextValuesAreCountedInBytes)
{
    // The escapes make this text 17 bytes of UTF-8, so a reader that took the count as characters
    // or UTF-16 units would cut it short or run into the next entry.
    const QString text = QString::fromUtf8("na\xC3\xAFve \xF0\x9F\x98\x80 caf\xC3\xA9");
    const Ref<Label> label = Make<Label>("Text", ui::StreamWriter().Text("Text", text).Bytes());
    EXPECT_EQ(label->Text(), text);
    // The entry after a multi-byte text is found where the byte count says.
    const Ref<Label> next = Make<Label>("Next",
        ui::StreamWriter().Text("Text", text).Int32("Left", 77).Boolean("Bold", true).Bytes());
    EXPECT_EQ(next->Text(), text);
    EXPECT_EQ(next->Left(), 77);
    EXPECT_TRUE(next->Bold());
}

TEST_F(LayoutStreams, NameFirstAndReversedStreamsBuildTheSameControl)
{
    // Both orders are made from this one layout, so any property difference other than TabStop
    // means the order changed the result.
    ui::LabelLayout label = At<ui::LabelLayout>({ "Hint", 45, 36, 212, 55, 2, true });
    // The CR and the two-byte escape check that text survives both orders unchanged.
    label.text = QString::fromUtf8("Use ? or / \xC3\xA9\rfor unknown letters");
    label.textAlign = 1;
    label.textColor = { 0x10, 0x20, 0x30 };
    label.multiline = true;
    label.font = { QStringLiteral("Helvetica Neue"), true };
    const Ref<Label> first = Make<Label>("Hint", ui::Stream(label, ui::Order::NameFirst));
    const Ref<Label> reversed = Make<Label>("Hint", ui::Stream(label, ui::Order::Reversed));
    // TabStop is excluded from the comparison because only the reversed stream writes it.
    ExpectSameProperties(AllProperties(*first), AllProperties(*reversed), { "TabStop" });
    EXPECT_EQ(reversed->Name(), u"Hint");
    EXPECT_EQ(reversed->Text(), label.text);
    EXPECT_TRUE(reversed->MultiLine());
    EXPECT_EQ(reversed->TextFont(), u"Helvetica Neue");
    // Only the reversed label stream carries TabStop; the other keeps the class's value.
    EXPECT_TRUE(reversed->TabStop());
    EXPECT_FALSE(first->TabStop());

    // A push button's two orders must agree on every property, TabStop included.
    ui::PushButtonLayout button = At<ui::PushButtonLayout>({ "Start", 97, 151, 108, 20, 1, false });
    button.caption = "Start";
    button.isDefault = true;
    button.cancel = true;
    button.font.bold = true;
    // Each control lives in its own window, so both buttons may be named Start.
    const Ref<PushButton> a = Make<PushButton>("Start", ui::Stream(button, ui::Order::NameFirst));
    const Ref<PushButton> b = Make<PushButton>("Start", ui::Stream(button, ui::Order::Reversed));
    ExpectSameProperties(AllProperties(*a), AllProperties(*b), {});
    EXPECT_EQ(b->Caption(), u"Start");
    EXPECT_TRUE(b->Default());
    EXPECT_TRUE(b->Cancel());
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(b->Left(), 97);
}

TEST_F(LayoutStreams, PropertyNamesIgnoreLetterCase)
{
    // Each spelling is also the label's name; each label sits in a separate window anyway.
    for (const char* name : { "MultiLine", "Multiline", "multiline", "MULTILINE" }) {
        SCOPED_TRACE(name);
        const Ref<Label> label = Make<Label>(name, ui::StreamWriter().Boolean(name, true).Bytes());
        EXPECT_TRUE(label->MultiLine());
        // The flag reaches the Qt widget as word wrap, not only the stored property.
        EXPECT_TRUE(static_cast<QLabel*>(label->Widget())->wordWrap());
        // Reading the property back is case-insensitive too, with yet another spelling.
        EXPECT_EQ(label->Property("multiLINE"), QVariant(true));
    }
    // A kept property is found under the case its class declares.
    platform::SetProperties(*Host(), ui::StreamWriter().Int32("MacProcID", 7).Bytes());
    EXPECT_EQ(Host()->Property("MacProcId"), QVariant(7));
    EXPECT_EQ(Host()->Property("MACPROCID"), QVariant(7));
    // An entry whose name differs only in case is not treated as a broken stream.
    EXPECT_FALSE(platform::IsQuitting());
}

TEST_F(LayoutStreams, EveryLayoutStreamAppliesToTheEnd)
{
    // Each stream's last entry is a property that only a complete run sets.
    ui::WindowLayout window;
    window.title = "Host";
    window.width = 320;
    window.height = 200;
    window.visible = false;
    window.frame = 1;
    window.minimizeButton = true;
    // Set before the first Host() call, so the host is built and laid out from this layout's
    // stream.
    hostStream = ui::Stream(window);
    EXPECT_EQ(Host()->Title(), u"Host");
    EXPECT_EQ(Host()->Width(), 320);
    EXPECT_EQ(Host()->Frame(), 1);
    EXPECT_TRUE(Host()->MinimizeButton());
    // A valid MacProcId, here 0, shows the window stream was applied to its last entry.
    EXPECT_EQ(Host()->Property("MacProcId"), QVariant(0));

    const ui::Place place { "C", 1, 2, 30, 40, 5, true };
    const QByteArray rows = "alpha\rbeta\rgamma";
    // The Index that every layout stream writes, matching the 80 00 00 00 bytes in the
    // byte-for-byte tests.
    const std::int32_t noIndex = std::numeric_limits<std::int32_t>::min();
    // A name-first stream ends with a kept property that nothing else sets; a reversed one with
    // TabStop (labels) or the Index that follows the name.
    const auto keptLast
        = [](const platform::RectControl& c) { return c.Property("InitialParent").isValid(); };
    const struct {
        const char* name;
        // Each case builds its control and may check class-specific properties before returning
        // it; the loop below then runs the shared checks.
        std::function<Ref<platform::RectControl>()> make;
        std::function<bool(const platform::RectControl&)> complete;
    } cases[] = {
        { "label", [&] { return Make<Label>("C", ui::Stream(At<ui::LabelLayout>(place))); },
            keptLast },
        { "reversed label",
            [&] {
                return Make<Label>(
                    "C", ui::Stream(At<ui::LabelLayout>(place), ui::Order::Reversed));
            },
            [](const platform::RectControl& c) { return c.TabStop(); } },
        { "push button",
            [&] { return Make<PushButton>("C", ui::Stream(At<ui::PushButtonLayout>(place))); },
            keptLast },
        { "reversed push button",
            [&] {
                return Make<PushButton>(
                    "C", ui::Stream(At<ui::PushButtonLayout>(place), ui::Order::Reversed));
            },
            [&](const platform::RectControl& c) { return c.Index() == noIndex; } },
        { "text field",
            [&] {
                ui::TextFieldLayout field = At<ui::TextFieldLayout>(place);
                // A non-default alignment, checked on the built field, shows the TextField
                // layout's own entries are applied.
                field.alignment = 2;
                const Ref<platform::TextField> made
                    = Make<platform::TextField>("C", ui::Stream(field));
                EXPECT_EQ(made->Alignment(), 2);
                return made;
            },
            keptLast },
        { "text area",
            [&] {
                ui::TextAreaLayout area = At<ui::TextAreaLayout>(place);
                // Three CRs, one of them doubled, give four lines: the empty third line still
                // counts as a block, hence blockCount 4.
                area.text = QString::fromUtf8("first\rsecond \xC3\xA9\r\rlast");
                const Ref<platform::TextArea> made
                    = Make<platform::TextArea>("C", ui::Stream(area));
                // The stream's Multiline and Scrollbar... name the class's MultiLine and
                // ScrollBar...
                EXPECT_EQ(made->Property("MultiLine"), QVariant(true));
                EXPECT_TRUE(made->ScrollBarVertical());
                EXPECT_FALSE(made->ScrollBarHorizontal());
                EXPECT_EQ(made->Property("AutomaticallyCheckSpelling"), QVariant(true));
                // CR breaks the lines on screen and comes back as CR.
                EXPECT_EQ(made->Text(), area.text);
                EXPECT_EQ(
                    static_cast<QPlainTextEdit*>(made->Widget())->document()->blockCount(), 4);
                return made;
            },
            keptLast },
        { "list",
            [&] {
                ui::ListboxLayout list = At<ui::ListboxLayout>(place);
                list.gridLinesHorizontal = 2;
                // Rows in InitialValue are separated by CR, so three rows are expected and row 2
                // is the last one.
                list.initialValue = rows;
                const Ref<platform::Listbox> made = Make<platform::Listbox>("C", ui::Stream(list));
                EXPECT_EQ(made->ListCount(), 3);
                EXPECT_EQ(made->Cell(2, 0), u"gamma");
                // GridLinesHorizontal is stored as the Int32 written by the layout, not as a
                // Boolean.
                EXPECT_EQ(made->Property("GridLinesHorizontal"), QVariant(2));
                EXPECT_EQ(made->Property("_ScrollWidth"), QVariant(-1));
                EXPECT_FALSE(made->ScrollBarHorizontal());
                return made;
            },
            keptLast },
        { "separator",
            [&] {
                return Make<platform::Separator>("C", ui::Stream(At<ui::SeparatorLayout>(place)));
            },
            [](const platform::RectControl& c) { return c.Property("AutoDeactivate").isValid(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // make() runs the class-specific checks inside its lambda before the common ones below.
        const Ref<platform::RectControl> control = c.make();
        EXPECT_FALSE(platform::IsQuitting());
        EXPECT_TRUE(c.complete(*control));
        EXPECT_EQ(control->Name(), u"C");
        EXPECT_EQ(control->Index(), noIndex);
        // The widget's geometry is the Place rectangle 1, 2, 30, 40, showing the geometry entries
        // reach Qt.
        EXPECT_EQ(control->Widget()->geometry(), QRect(1, 2, 30, 40));
        EXPECT_EQ(control->TabIndex(), 5);
    }
    // Not one case may have recorded a message.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LayoutStreams, OmittedPropertiesKeepTheClassValues)
{
    // One entry only: everything else must be what a control of the class starts with.
    const QByteArray one = ui::StreamWriter().Int32("Left", 5).Bytes();
    const struct {
        const char* name;
        std::function<Ref<platform::RectControl>(QByteArrayView)> make;
    } cases[] = {
        { "label", [&](QByteArrayView s) { return Make<Label>("L", s); } },
        { "push button", [&](QByteArrayView s) { return Make<PushButton>("P", s); } },
        { "text field", [&](QByteArrayView s) { return Make<platform::TextField>("T", s); } },
        { "text area", [&](QByteArrayView s) { return Make<platform::TextArea>("A", s); } },
        { "list", [&](QByteArrayView s) { return Make<platform::Listbox>("B", s); } },
        { "separator", [&](QByteArrayView s) { return Make<platform::Separator>("S", s); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty stream gives a control with nothing but its class values.
        const Ref<platform::RectControl> fresh = c.make({});
        const Ref<platform::RectControl> set = c.make(one);
        EXPECT_EQ(set->Left(), 5);
        EXPECT_EQ(fresh->Left(), 0);
        // Every property but Left must match between the empty-stream and one-entry controls.
        ExpectSameProperties(AllProperties(*fresh), AllProperties(*set), { "Left" });
    }

    // The class values a one-entry stream keeps: a label has no tab stop, is 80 by 20, visible and
    // enabled, with the System font.
    const Ref<Label> label = Make<Label>("L2", one);
    EXPECT_FALSE(label->TabStop());
    EXPECT_EQ(label->Width(), 80);
    EXPECT_EQ(label->Height(), 20);
    EXPECT_TRUE(label->Visible());
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(label->TextFont(), u"System");
    // A kept property that no stream entry set has no value at all, not a default one.
    EXPECT_FALSE(label->Property("LockLeft").isValid());
    const Ref<PushButton> button = Make<PushButton>("P2", one);
    // Unlike a label, a push button's class value for TabStop is true.
    EXPECT_TRUE(button->TabStop());
    EXPECT_FALSE(button->Default());
    const Ref<platform::TextField> field = Make<platform::TextField>("T2", one);
    EXPECT_TRUE(field->Border());
    // A text field's class values include a border and a white background colour.
    EXPECT_EQ(field->BackColor(), (platform::Color { 255, 255, 255 }));
}

// A stream that names a property its target lacks, or ends inside an entry, is a broken build:
// the application stops through its normal path instead of running with half a layout.
struct Broken {
    // Also the suffix of the instantiated test's name, through the generator below.
    const char* name;
    // Appended after a valid Left entry; when atEnd is false a valid Top entry follows it.
    QByteArray bytes;
    bool atEnd; // a truncation can only be the stream's last entry
};

// Makes gtest print the case's name instead of dumping the struct's bytes.
void PrintTo(const Broken& broken, std::ostream* out)
{
    *out << broken.name;
}

// Read by BrokenWindow::CreateControls, so each test sets it before building the window.
QByteArray brokenStream;

// Its controls are created in order, Broken then After, so a missing After shows that creation
// stopped at the first control's fault.
class BrokenWindow : public platform::Window {
public:
    static platform::ClassInfo Class;
    void Layout() override { platform::SetProperties(*this, hostStream); }
    void CreateControls() override
    {
        CreateControl<Label>(*this, "Broken", brokenStream);
        CreateControl<Label>(*this, "After", {});
    }
};

platform::ClassInfo BrokenWindow::Class { "BrokenWindow.BrokenWindow" };

class BrokenStream : public LayoutStreams, public testing::WithParamInterface<Broken> { };

TEST_P(BrokenStream, StopsTheApplicationWithoutACrash)
{
    // The stop reports through one message, checked below, which must not wait for a person.
    AnswerMessageBoxes();
    ui::StreamWriter stream;
    // Left 9 comes first so its effect shows that entries before the fault were applied.
    stream.Int32("Left", 9).Raw(GetParam().bytes);
    if (!GetParam().atEnd)
        stream.Int32("Top", 11);
    brokenStream = stream.Bytes();
    const Ref<BrokenWindow> window = platform::ImplicitWindow<BrokenWindow>();
    EXPECT_TRUE(platform::IsQuitting());
    // A broken stream ends the application with status 1.
    EXPECT_EQ(platform::ExitStatus(), 1);
    EXPECT_EQ(messages.size(), 1);
    // The entries before the fault were applied; nothing after it ran.
    const auto* label = static_cast<Label*>(window->ControlByName(u"Broken"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Left(), 9);
    EXPECT_EQ(label->Top(), 0);
    // The second control is never created once the first one's stream fails.
    EXPECT_EQ(window->ControlByName(u"After"), nullptr);
}

// Caption is a push button property but not a label's; the too-long string claims 0x100 bytes with
// only 3 present; the negative count is FF FF FF FF; each case runs in a fresh window.
INSTANTIATE_TEST_SUITE_P(LayoutStreams, BrokenStream,
    testing::Values(Broken { "UnknownName", B("Bogus \x01"), false },
        Broken { "NameOfAnotherClass", B("Caption \x00\x00\x00\x00"), false },
        Broken { "EmptyName", B(" \x01"), false },
        Broken { "NameWithoutValue", B("Visible "), true },
        Broken { "NameWithoutSpace", B("Visible"), true },
        Broken { "ShortInt32", B("Width \x00\x00"), true },
        Broken { "ShortColour", B("TextColor \xFF\x00"), true },
        Broken { "ShortStringCount", B("Text \x00\x00"), true },
        Broken { "StringLongerThanTheStream",
            B("Text \x00\x00\x01\x00"
              "abc"),
            true },
        Broken { "NegativeStringCount",
            B("Text \xFF\xFF\xFF\xFF"
              "abc"),
            false },
        // A NUL inside a name must not let a shorter property name match it.
        Broken { "NameWithANul", B("Top\0Secret \x00\x00\x00\x01"), false }),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// The window's own stream is broken too: Title is applied, then Caption is not a window property.
TEST_F(LayoutStreams, BrokenWindowStreamStopsTheApplication)
{
    AnswerMessageBoxes();
    hostStream = ui::StreamWriter().Text("Title", "Host").Text("Caption", "no such").Bytes();
    // Host() builds the window from hostStream; the entry before the fault still took effect.
    EXPECT_EQ(Host()->Title(), u"Host");
    EXPECT_TRUE(platform::IsQuitting());
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
} // namespace tessary::test
