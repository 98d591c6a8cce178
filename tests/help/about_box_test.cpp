// The About box: opened from the menu, the running version, the three addresses its buttons
// hand to the system, and controls built from streams stored in reversed order.

#include "app/app.h"
#include "app/startup.h"
#include "help/about_box.h"
#include "help/about_box_layout.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "search/window1.h"
#include "tests/support/fixture.h"
#include "tests/support/menus.h"
#include "tests/support/url_capture.h"
#include "ui/addresses.h"
#include "ui/controls_building.h"
#include "ui/menubars.h"
#include "ui/stream.h"

#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tessary::test {
namespace {

using platform::Label;
using platform::PushButton;
using platform::Ref;

// The fixture for the About box tests. ChooseAbout goes through the menu as a user would,
// OpenBoxes counts the open About boxes, and Texts flattens a box into the strings it shows.
class AboutBoxTest : public TessaryTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the short dictionary is written after it.
        TessaryTest::SetUp();
        // A short word list keeps the main window's start quick.
        WriteDictionary(QStringList { "meat", "melt" });
    }
    // Chooses About in the main window's help menu, as the user does.
    static void ChooseAbout() { ChooseMenuItem(*Window1(), "HelpAbout"); }
    static int OpenBoxes()
    {
        const auto& open = platform::OpenWindows();
        // dynamic_cast gives null for every other window class, so only About boxes are counted.
        return int(std::count_if(open.begin(), open.end(),
            [](const Ref<platform::Window>& w) { return dynamic_cast<help::AboutBox*>(w.get()); }));
    }
    // What the box shows: its labels' texts and its buttons' captions, in creation order.
    static QStringList Texts(const help::AboutBox& box)
    {
        QStringList texts;
        for (const Ref<platform::Control>& control : box.Controls()) {
            // Any control that is not a Label is read as a PushButton. This holds only for windows
            // whose controls are all one or the other, as the About box's are.
            if (auto* label = dynamic_cast<Label*>(control.get()))
                texts << static_cast<QLabel*>(label->Widget())->text();
            else
                texts << static_cast<QPushButton*>(
                    static_cast<PushButton*>(control.get())->Widget())
                             ->text();
        }
        return texts;
    }
};

// An application object whose bundle reports another version.
class OtherVersionApp : public app::App {
public:
    // LongVersion returns the given string unchanged, so the box must show exactly that string.
    explicit OtherVersionApp(QString version) : version_(std::move(version)) { }
    QString LongVersion() const override { return version_; }

private:
    QString version_;
};

class VersionLabel : public AboutBoxTest, public testing::WithParamInterface<const char*> { };

TEST_P(VersionLabel, ShowsTheRunningLongVersionNeverTheLayoutText)
{
    const QString version = QString::fromUtf8(GetParam());
    // Without EarlyStartup, the replacement application object needs its menu bar and handlers set
    // here, or About would have no handler.
    platform::RuntimeRegisterAppObject(Ref<app::App>(new OtherVersionApp(version)));
    App()->SetMenuBar(MenuBar1());
    ApplicationAddMenuHandlers();

    ChooseAbout();
    const Ref<help::AboutBox> box = AboutBox();
    // The version must reach both the Label's Text and its Qt widget, while StaticText3 keeps its
    // layout caption.
    EXPECT_EQ(box->StaticText4()->Text(), version);
    EXPECT_EQ(static_cast<QLabel*>(box->StaticText4()->Widget())->text(), version);
    EXPECT_EQ(box->StaticText3()->Text(), u"Version:");
}

// The empty value checks that even an empty version replaces the layout text.
INSTANTIATE_TEST_SUITE_P(AboutBox, VersionLabel, testing::Values("2.7.13 Test build", ""));

TEST_F(AboutBoxTest, BuildsVisibleWithItsTextsAndTheBuildsVersion)
{
    EarlyStartup();
    ChooseAbout();
    ASSERT_EQ(OpenBoxes(), 1);
    const Ref<help::AboutBox> box = AboutBox();
    EXPECT_TRUE(box->Visible());
    EXPECT_EQ(box->Title(), u"About...");
    // The content area keeps the layout's fixed size of 292 by 295.
    EXPECT_EQ(box->Content()->size(), QSize(292, 295));
    // These strings are in creation order: the two buttons, the four labels, then the order
    // button.
    EXPECT_EQ(Texts(*box),
        (QStringList { "Email Author", "Visit Web Site",
            "Developed by\nMarten Hollis\n\nSr. Beta Tester\nIlse Varga", "Tessary",
            "Version:", App()->LongVersion(), "Support Pellinor" }));
    // The version must come from the running build, not from a fixed layout string.
    EXPECT_NE(App()->LongVersion(), u"1.4.0 Intel");
    // The three Arial labels keep the sizes set before their streams; the others the standard.
    EXPECT_EQ(QFontInfo(box->StaticText1()->Widget()->font()).pixelSize(), 20);
    EXPECT_EQ(QFontInfo(box->StaticText3()->Widget()->font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(box->StaticText4()->Widget()->font()).pixelSize(), 12);
    EXPECT_EQ(box->StaticText2()->TextSize(), 0);
    EXPECT_EQ(box->OrderButton()->TextSize(), 0);
}

TEST_F(AboutBoxTest, EachPressOpensItsAddressOnceAndTheBoxStaysOpen)
{
    EarlyStartup();
    ChooseAbout();
    const Ref<help::AboutBox> box = AboutBox();
    // Each row pairs a caption and its button with the address built from the ui constants.
    const struct {
        const char* name;
        Ref<PushButton> button;
        QString address;
    } cases[] = {
        { "Email Author", box->PushButton1(), "mailto:" + QString::fromUtf8(ui::kAuthorEmail) },
        { "Visit Web Site", box->PushButton2(), "http://" + QString::fromUtf8(ui::kWebsiteHost) },
        { "Support Pellinor", box->OrderButton(),
            "http://" + QString::fromUtf8(ui::kOrderHost) + "/?" + QString::fromUtf8(ui::kOrderCode)
                + "&lang=en" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.button->Caption(), QString::fromUtf8(c.name));
        // A new capture for each case keeps one button's addresses out of the next button's list.
        UrlCapture capture;
        for (int press = 1; press <= 3; ++press)
            QTest::mouseClick(c.button->Widget(), Qt::LeftButton);
        // Three presses give exactly three identical addresses, so each press opens its address
        // once.
        EXPECT_EQ(capture.urls, QStringList(3, c.address));
        EXPECT_TRUE(box->IsOpen());
        // The accessor still returns the same box, so pressing a button neither closes nor
        // rebuilds it.
        EXPECT_EQ(AboutBox().get(), box.get());
    }
}

TEST_F(AboutBoxTest, ReturnPressesSupportPellinorWhereverTheFocusIs)
{
    EarlyStartup();
    ChooseAbout();
    const Ref<help::AboutBox> box = AboutBox();
    UrlCapture capture;
    // The first button in the focus order holds the focus; Return still goes to the default.
    box->PushButton1()->SetFocus();
    QTest::keyClick(box->PushButton1()->Widget(), Qt::Key_Return);
    ASSERT_EQ(capture.urls.size(), 1);
    EXPECT_TRUE(capture.urls[0].startsWith("http://" + QString::fromUtf8(ui::kOrderHost)));
    EXPECT_TRUE(box->IsOpen());
}

TEST_F(AboutBoxTest, OneBoxAtATimeAndAFreshOneAfterClosing)
{
    EarlyStartup();
    ChooseAbout();
    const Ref<help::AboutBox> first = AboutBox();
    const QStringList texts = Texts(*first);
    // Choosing About while a box is open builds no second box; the accessor returns the open one.
    ChooseAbout();
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(AboutBox().get(), first.get());

    // The close box.
    first->Widget()->close();
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(OpenBoxes(), 0);

    // After the close, the accessor builds a new instance, which shows the same texts as the
    // first.
    ChooseAbout();
    ASSERT_EQ(OpenBoxes(), 1);
    const Ref<help::AboutBox> second = AboutBox();
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(Texts(*second), texts);
}

TEST_F(AboutBoxTest, WithoutAnApplicationObjectTheVersionLabelRaisesNilObjectException)
{
    AnswerMessageBoxes();
    // With an empty application object, building the box reads the version through a null App().
    // The run reports one NilObjectException and starts quitting.
    platform::RuntimeRegisterAppObject({});
    AboutBox();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("NilObjectException"));
    EXPECT_TRUE(platform::IsQuitting());
}

// A window that only hosts controls built from name-first streams.
class NameFirstHost : public platform::Window {
public:
    static platform::ClassInfo Class;
    void Layout() override
    {
        // The host's only property is Visible false, so it opens hidden and serves only to hold
        // the comparison controls.
        platform::SetProperties(*this, ui::StreamWriter().Boolean("Visible", false).Bytes());
    }
};

platform::ClassInfo NameFirstHost::Class { "NameFirstHost.NameFirstHost" };

TEST_F(AboutBoxTest, ReversedStreamsGiveTheControlsThatNameFirstStreamsGive)
{
    EarlyStartup();
    const Ref<help::AboutBox> box = AboutBox();
    const Ref<NameFirstHost> host = platform::ImplicitWindow<NameFirstHost>();
    const about_box_layout::Values& v = about_box_layout::GetValues();
    const about_box_layout::Streams& s = about_box_layout::Get();
    // Rows follow the box's creation order, so row i is also the tab index the built control must
    // have.
    const struct {
        const char* name;
        QByteArray stored, nameFirst;
        double textSize;
        bool isLabel;
        QStringList differs; // the name-first label streams leave TabStop to the class
    } cases[] = {
        { "PushButton1", s.PushButton1, ui::Stream(v.PushButton1), 0, false, {} },
        { "PushButton2", s.PushButton2, ui::Stream(v.PushButton2), 0, false, {} },
        { "StaticText2", s.StaticText2, ui::Stream(v.StaticText2), 0, true, { "TabStop" } },
        { "StaticText1", s.StaticText1, ui::Stream(v.StaticText1), 20, true, { "TabStop" } },
        { "StaticText3", s.StaticText3, ui::Stream(v.StaticText3), 12, true, { "TabStop" } },
        // Its open event has put the running version in place of the layout text.
        { "StaticText4", s.StaticText4, ui::Stream(v.StaticText4), 12, true,
            { "TabStop", "Text" } },
        { "OrderButton", s.OrderButton, ui::Stream(v.OrderButton), 0, false, {} },
    };
    // The counts must match before the rows and controls are compared by index.
    ASSERT_EQ(box->Controls().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Stored reversed: the last property of the name-first order comes first.
        EXPECT_TRUE(c.stored.startsWith("InitialParent "));
        EXPECT_NE(c.stored, c.nameFirst);

        const auto& built = static_cast<const platform::RectControl&>(*box->Controls()[i]);
        EXPECT_EQ(built.Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(built.TabIndex(), int(i));
        Ref<platform::RectControl> reference;
        if (c.isLabel)
            reference = CreateControl<Label>(*host, c.name, c.nameFirst, true, c.textSize);
        else
            reference = CreateControl<PushButton>(*host, c.name, c.nameFirst);
        // Every property must match except those listed in the row: TabStop for the labels, and
        // Text for StaticText4.
        ExpectSameProperties(AllProperties(built), AllProperties(*reference), c.differs);
        // Every built control has TabStop set, including the labels, whose name-first streams
        // leave it to the class.
        EXPECT_TRUE(built.TabStop());
        EXPECT_EQ(built.TextSize(), c.textSize);
        // Equal geometry and font show that the reversed order changes neither placement nor font.
        EXPECT_EQ(built.Widget()->geometry(), reference->Widget()->geometry());
        EXPECT_EQ(built.Widget()->font(), reference->Widget()->font());
    }
    // OrderButton is both marked default and the window's default button, which is why Return
    // reaches it.
    EXPECT_TRUE(box->OrderButton()->Default());
    EXPECT_EQ(box->DefaultButton(), box->OrderButton().get());
}

} // namespace
} // namespace tessary::test
