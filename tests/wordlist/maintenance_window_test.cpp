// The word-list window: its layout, its hidden build, its accessor and its lifecycle.

#include "app/app.h"
#include "app/startup.h"
#include "platform/runtime.h"
#include "tests/support/fixture.h"
#include "ui/module1.h"
#include "wordlist/default_word_set.h"
#include "wordlist/maintenance.h"
#include "wordlist/maintenance_layout.h"

#include <QFile>
#include <QMainWindow>

#include <typeinfo>

namespace tessary::test {
namespace {

using platform::Ref;

class MaintenanceWindow : public TessaryTest { };

TEST_F(MaintenanceWindow, BuiltInWordSetIsTheDataFileAndFillsWordwell2)
{
    QFile file(QStringLiteral(TESSARY_DEFAULT_WORD_SET_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The built-in word set must be byte-identical to the data file.
    EXPECT_EQ(DefaultWordSet(), QByteArrayView(file.readAll()));
    // The layout's Wordwell2 value is a different size from the 434,887-byte file, so it is
    // checked separately.
    EXPECT_EQ(maintenance_layout::Get().Wordwell2.size(), 435535);

    // Wordwell2 is filled from the built-in set and holds the same 48,717 entries, from "a" to
    // "zygote".
    const Ref<platform::Listbox> defaults = Maintenance()->Wordwell2();
    ASSERT_EQ(defaults->ListCount(), 48717);
    EXPECT_EQ(defaults->Cell(0, 0), u"a");
    EXPECT_EQ(defaults->Cell(48716, 0), u"zygote");
}

TEST_F(MaintenanceWindow, ControlsComeInCreationOrderWithTheirValues)
{
    struct Expected {
        const char* name;
        const std::type_info& type;
        int left, top, width, height;
        bool visible;
    };
    // Controls are listed in creation order, and each one's tab index must equal its position in
    // this list.
    const Expected expected[] = {
        { "Wordwell", typeid(platform::Listbox), 18, 16, 262, 178, true },
        { "StaticText1", typeid(platform::Label), 55, 205, 122, 20, true },
        { "NumWords", typeid(platform::Label), 189, 205, 65, 20, true },
        { "DeleteWord", typeid(platform::PushButton), 62, 287, 176, 20, true },
        { "AddWord", typeid(platform::PushButton), 196, 247, 85, 20, true },
        { "NewWord", typeid(platform::TextField), 18, 247, 166, 22, true },
        { "AddFile", typeid(platform::PushButton), 320, 361, 80, 20, false },
        { "Count", typeid(platform::Label), 330, 319, 70, 20, true },
        { "Warning", typeid(platform::Label), 490, 361, 100, 20, false },
        { "Default", typeid(platform::PushButton), 62, 357, 176, 20, true },
        { "Wordwell2", typeid(platform::Listbox), 320, 16, 262, 178, true },
        { "DevTest", typeid(platform::PushButton), 320, 237, 124, 20, true },
        { "Separator1", typeid(platform::Separator), 22, 329, 251, 10, true },
    };
    const Ref<wordlist::Maintenance> window = Maintenance();
    ASSERT_EQ(window->Controls().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        // The cast treats every control as a RectControl so that its geometry and visibility can
        // be read.
        auto* control = static_cast<platform::RectControl*>(window->Controls()[i].get());
        EXPECT_EQ(control->Name(), QLatin1String(e.name));
        EXPECT_EQ(typeid(*control), e.type);
        EXPECT_EQ(control->TabIndex(), int(i));
        EXPECT_EQ(control->Left(), e.left);
        EXPECT_EQ(control->Top(), e.top);
        EXPECT_EQ(control->Width(), e.width);
        EXPECT_EQ(control->Height(), e.height);
        EXPECT_EQ(control->Visible(), e.visible);
        // Five controls lie wholly beyond the right edge of the 300-wide window.
        EXPECT_EQ(control->Left() >= 300, e.left >= 320);
    }
    EXPECT_EQ(window->StaticText1()->Text(), u"Number of words:");
    EXPECT_TRUE(window->StaticText1()->Bold());
    EXPECT_EQ(window->Warning()->Text(), u"Please Wait");
    EXPECT_EQ(window->Warning()->TextColor(), (platform::Color { 0xFF, 0x03, 0x09 }));
    EXPECT_EQ(window->DeleteWord()->Caption(), u"Delete Selected Word");
    EXPECT_EQ(window->AddWord()->Caption(), u"Add Word");
    EXPECT_EQ(window->Default()->Caption(), u"Use Default Word Set");
    EXPECT_FALSE(window->AddWord()->Default());
    EXPECT_FALSE(window->DeleteWord()->Default());
}

TEST_F(MaintenanceWindow, IsBuiltHiddenFixedAndReachedThroughOneAccessor)
{
    WriteDictionary(QStringList { "pear", "apple" });
    const Ref<wordlist::Maintenance> window = Maintenance();
    // Every call to Maintenance() returns the same window until it is closed.
    EXPECT_EQ(window.get(), Maintenance().get());
    EXPECT_EQ(window->Title(), u"Maintenance");
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(window->Widget()->isVisible());
    EXPECT_EQ(window->Content()->size(), QSize(300, 400));
    // Equal minimum and maximum sizes, together with the missing maximize and minimize buttons,
    // keep the window at 300 by 400.
    EXPECT_EQ(window->Widget()->minimumSize(), window->Widget()->maximumSize());
    EXPECT_FALSE(window->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->Widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The open event loaded the file in file order and counted it.
    EXPECT_EQ(window->Wordwell()->ListCount(), 2);
    EXPECT_EQ(window->Wordwell()->Cell(0, 0), u"pear");
    EXPECT_EQ(window->NumWords()->Text(), u"2");
    EXPECT_EQ(Module1::NoWords, 2);
}

TEST_F(MaintenanceWindow, ShowMaintenanceMovesTheWindowAndShowsIt)
{
    // A fresh application instance, so that MaintenanceShow_Action acts on a known starting state.
    NewAppInstance();
    const Ref<wordlist::Maintenance> window = Maintenance();
    window->Wordwell()->AddRow("kept");
    EXPECT_FALSE(App()->MaintenanceShow_Action());
    EXPECT_TRUE(window->Visible());
    // Showing moves the window to 315, 50 and makes it visible.
    EXPECT_EQ(window->Left(), 315);
    EXPECT_EQ(window->Top(), 50);

    // After the window is moved, showing it again puts it back at 315, 50 without rebuilding it,
    // so the added row is still there.
    window->SetLeft(10);
    window->SetTop(20);
    EXPECT_FALSE(App()->MaintenanceShow_Action());
    EXPECT_EQ(Maintenance().get(), window.get());
    EXPECT_EQ(window->Left(), 315);
    EXPECT_EQ(window->Top(), 50);
    EXPECT_EQ(window->Wordwell()->Cell(0, 0), u"kept");
}

TEST_F(MaintenanceWindow, ClosingWritesTheFileAndTheNextUseRebuildsFromIt)
{
    WriteDictionary(QStringList { "b", "a" });
    const Ref<wordlist::Maintenance> first = Maintenance();
    first->Wordwell()->AddRow("c");
    // Closing writes the rows in list order, including the appended "c".
    first->Close();
    EXPECT_EQ(DictionaryLines(), (QStringList { "b", "a", "c" }));

    NewAppInstance();
    // After the close, showing the window builds a new one. Its Wordwell is loaded from the saved
    // file, and Wordwell2 is refilled from the built-in set.
    App()->MaintenanceShow_Action();
    const Ref<wordlist::Maintenance> second = Maintenance();
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(second->Wordwell2()->ListCount(), 48717);
    ASSERT_EQ(second->Wordwell()->ListCount(), 3);
    EXPECT_EQ(second->Wordwell()->Cell(2, 0), u"c");
    EXPECT_EQ(second->NumWords()->Text(), u"3");
}

} // namespace
} // namespace tessary::test
