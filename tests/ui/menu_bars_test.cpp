// The two menu bars, their Qt form, and how a chosen item finds its handler.

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "tests/support/menus.h"
#include "tests/ui/menu_fixture.h"
#include "ui/menubars.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <vector>

namespace tessary::test {
namespace {

using platform::MenuItem;
using platform::Ref;

// Quit and About items must be of the QuitMenuItem and AppleMenuItem types, Separator items must
// report IsSeparator; ExpectBar checks each of these.
enum class Kind { Item, Quit, About, Separator };

struct ExpectedItem {
    const char* name;
    const char* text;
    const char* shortcut;
    Kind kind;
};

struct ExpectedMenu {
    const char* name;
    const char* text;
    std::vector<ExpectedItem> items;
};

// The File menu is the same on both bars; the shortcuts are written with Cmd, as the items store
// them.
const ExpectedMenu kFileMenu { "FileMenu", "&File",
    {
        { "FilePrintHelp", "Print Help", "Cmd+P", Kind::Item },
        { "FileQuit", "Quit", "Cmd+Q", Kind::Quit },
    } };

// Both bars share this Edit menu and differ only in the two separator names; bar 1 lists
// UntitledMenu1 before UntitledMenu0.
ExpectedMenu EditMenu(const char* firstSeparator, const char* secondSeparator)
{
    return { "EditMenu", "&Edit",
        {
            { "EditUndo", "&Undo", "Cmd+Z", Kind::Item },
            { firstSeparator, "-", "", Kind::Separator },
            { "EditCut", "Cu&t", "Cmd+X", Kind::Item },
            { "EditCopy", "&Copy", "Cmd+C", Kind::Item },
            { "EditPaste", "&Paste", "Cmd+V", Kind::Item },
            { "EditClear", "Clear", "", Kind::Item },
            { secondSeparator, "-", "", Kind::Separator },
            { "EditSelectAll", "Select &All", "Cmd+A", Kind::Item },
        } };
}

void ExpectBar(const platform::MenuBar& bar, const std::vector<ExpectedMenu>& menus)
{
    // An ASSERT here returns from ExpectBar on a count mismatch, so the indexing below never reads
    // past menus or items.
    ASSERT_EQ(bar.Count(), int(menus.size()));
    for (int m = 0; m < bar.Count(); ++m) {
        const ExpectedMenu& expected = menus[size_t(m)];
        SCOPED_TRACE(expected.name);
        const Ref<MenuItem> menu = bar.Item(m);
        EXPECT_EQ(menu->Name, QLatin1String(expected.name));
        EXPECT_EQ(menu->Text, QLatin1String(expected.text));
        // Top-level menus carry no shortcut; only their items do.
        EXPECT_TRUE(menu->KeyboardShortcut.isEmpty());
        EXPECT_TRUE(menu->AutoEnable);
        ASSERT_EQ(menu->Count(), int(expected.items.size()));
        for (int i = 0; i < menu->Count(); ++i) {
            const ExpectedItem& e = expected.items[size_t(i)];
            SCOPED_TRACE(e.name);
            MenuItem* item = menu->Item(i).get();
            EXPECT_EQ(item->Name, QLatin1String(e.name));
            EXPECT_EQ(item->Text, QLatin1String(e.text));
            EXPECT_EQ(item->KeyboardShortcut, QLatin1String(e.shortcut));
            EXPECT_TRUE(item->AutoEnable);
            EXPECT_EQ(item->IsSeparator(), e.kind == Kind::Separator);
            // No item in either bar has a submenu.
            EXPECT_EQ(item->Count(), 0);
            // The item's dynamic type must follow its Kind: only Quit items are QuitMenuItem and
            // only About items AppleMenuItem.
            EXPECT_EQ(dynamic_cast<platform::QuitMenuItem*>(item) != nullptr, e.kind == Kind::Quit);
            EXPECT_EQ(
                dynamic_cast<platform::AppleMenuItem*>(item) != nullptr, e.kind == Kind::About);
        }
    }
}

TEST(MenuBars, MenuBar1HasFileEditMaintenanceUpdateAndHelp)
{
    ExpectBar(*MenuBar1(),
        {
            kFileMenu,
            EditMenu("UntitledMenu1", "UntitledMenu0"),
            { "MaintenanceMenu", "Maintenance",
                { { "MaintenanceShow", "Show Maintenance", "", Kind::Item } } },
            { "CheckForUpdateMenu", "Check For Update",
                { { "CheckForUpdateCheckNow", "Check Now", "", Kind::Item } } },
            { "HelpMenu", "Tessary Help",
                {
                    { "HelpShowHelp", "Show Help", "", Kind::Item },
                    { "HelpAbout", "About ...", "", Kind::About },
                } },
        });
}

TEST(MenuBars, MenuBar2HasFileAndEditOnly)
{
    ExpectBar(*MenuBar2(), { kFileMenu, EditMenu("EditSeparator1", "EditSeparator2") });
}

TEST(MenuBars, EachBarIsBuiltOnceAndKept)
{
    // Repeated calls return the same object, so the bar is built once.
    EXPECT_EQ(MenuBar1().get(), MenuBar1().get());
    EXPECT_EQ(MenuBar2().get(), MenuBar2().get());
    EXPECT_NE(static_cast<platform::MenuBar*>(MenuBar1().get()),
        static_cast<platform::MenuBar*>(MenuBar2().get()));
    // The bars share no item objects: each built its own.
    EXPECT_NE(MenuBar1()->Lookup(u"FileQuit").get(), MenuBar2()->Lookup(u"FileQuit").get());
}

TEST(MenuBars, LookupSearchesTheWholeBarByName)
{
    const Ref<platform::MenuBar> bar1 = MenuBar1();
    const Ref<platform::MenuBar> bar2 = MenuBar2();
    const struct {
        const char* name;
        Ref<platform::MenuBar> bar;
        // A null menu means Lookup must return nothing, which covers names that exist on the other
        // bar only.
        const char* menu; // where the item sits, or null when the bar lacks it
    } cases[] = {
        { "FilePrintHelp on bar 1", bar1, "FileMenu" },
        { "FilePrintHelp on bar 2", bar2, "FileMenu" },
        { "UntitledMenu1 on bar 1", bar1, "EditMenu" },
        { "EditSeparator1 on bar 2", bar2, "EditMenu" },
        { "HelpAbout on bar 1", bar1, "HelpMenu" },
        { "EditSeparator1 on bar 1", bar1, nullptr },
        { "UntitledMenu1 on bar 2", bar2, nullptr },
        { "HelpAbout on bar 2", bar2, nullptr },
        { "MaintenanceShow on bar 2", bar2, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item name is the first word of the case label, so "HelpAbout on bar 2" looks up
        // HelpAbout.
        const QString name = QString::fromLatin1(c.name).section(u' ', 0, 0);
        const Ref<MenuItem> found = c.bar->Lookup(name);
        if (!c.menu) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Name, name);
        // Lookup returns the very object the menu holds, found without naming the menu.
        EXPECT_EQ(found.get(), c.bar->Child(QString::fromLatin1(c.menu))->Child(name).get());
    }
    // A menu is an item of the bar too.
    EXPECT_EQ(bar1->Lookup(u"HelpMenu").get(), bar1->Item(4).get());
}

using MenuDispatch = MenuTest;

TEST_F(MenuDispatch, RealizedBarShowsTheMenusWithTheirShortcuts)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    // RealizeMenuBar returns a QMenuBar that this test owns and deletes.
    const std::unique_ptr<QMenuBar> bar(platform::RealizeMenuBar(*MenuBar1(), *window));
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->menu()->title();
    // Titles keep their & mnemonic markers as given in the items' text.
    EXPECT_EQ(titles.join(u','), u"&File,&Edit,Maintenance,Check For Update,Tessary Help");

    const struct {
        const char* name;
        QKeySequence keys;
    } shortcuts[] = {
        { "FilePrintHelp", QKeySequence(Qt::CTRL | Qt::Key_P) },
        { "FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q) },
        { "EditUndo", QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { "EditCut", QKeySequence(Qt::CTRL | Qt::Key_X) },
        { "EditSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A) },
        { "EditClear", QKeySequence() },
        { "HelpAbout", QKeySequence() },
    };
    for (const auto& s : shortcuts) {
        SCOPED_TRACE(s.name);
        // Each realized action's objectName is the item's Name.
        auto* action = bar->findChild<QAction*>(QLatin1String(s.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), s.keys);
    }
    // Separators stay separators in the Qt menu, in their place.
    const QList<QAction*> edit = bar->actions()[1]->menu()->actions();
    // The Edit menu's eight actions include its two separators, at indices 1 and 6 as in EditMenu.
    ASSERT_EQ(edit.size(), 8);
    EXPECT_TRUE(edit[1]->isSeparator());
    EXPECT_EQ(edit[1]->objectName(), u"UntitledMenu1");
    EXPECT_TRUE(edit[6]->isSeparator());
    EXPECT_EQ(edit[7]->text(), u"Select &All");

    // A window built while the application has a bar shows it.
    ASSERT_NE(window->Widget()->menuBar(), nullptr);
    EXPECT_NE(window->Widget()->menuBar()->findChild<QAction*>("MaintenanceShow"), nullptr);
}

TEST_F(MenuDispatch, FrontWindowHandlerRunsFirstThenTheApplications)
{
    const struct {
        const char* name;
        bool windowHandles, windowResult;
        QStringList calls;
    } cases[] = {
        { "window serves the command", true, true, { "window" } },
        { "window passes it on", true, false, { "window", "app" } },
        { "window has no handler", false, true, { "app" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // windowHandles picks whether the window has a handler and windowResult what it returns;
        // calls records which handlers ran, in order.
        state = MenuProbe { c.windowHandles, c.windowResult, true, {} };
        const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
        ChooseMenuItem(*window, "MaintenanceShow");
        EXPECT_EQ(state.calls.join(u','), c.calls.join(u','));
        // Closed at the end of each case so the next case's new window is the front one.
        window->Close();
    }

    // Without a front window, or with one that has closed, the application serves it.
    state = MenuProbe { true, true, true, {} };
    const Ref<MenuItem> item = MenuBar1()->Lookup(u"MaintenanceShow");
    // With a null window only the application's handler runs, and it serves the command.
    EXPECT_TRUE(platform::DispatchMenuCommand(*item, nullptr));
    const Ref<MenuWindow> closed = platform::ImplicitWindow<MenuWindow>();
    closed->Close();
    state.calls.clear();
    // A closed window is passed over, so only the application handler runs.
    EXPECT_TRUE(platform::DispatchMenuCommand(*item, closed.get()));
    EXPECT_EQ(state.calls.join(u','), u"app");

    // An item nobody handles is not served.
    EXPECT_FALSE(platform::DispatchMenuCommand(*MenuBar1()->Lookup(u"FilePrintHelp"), nullptr));
}

TEST_F(MenuDispatch, EditItemsActOnTheFocusedTextField)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    QLineEdit* field = window->Field();
    // Focus only lands once the window is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, "me?t or me/t");

    // Each Edit item acts on the focused field: select all, then cut into the clipboard.
    ChooseMenuItem(*window, "EditSelectAll");
    EXPECT_EQ(field->selectedText(), u"me?t or me/t");
    ChooseMenuItem(*window, "EditCut");
    EXPECT_EQ(field->text(), u"");
    EXPECT_EQ(QApplication::clipboard()->text(), u"me?t or me/t");
    ChooseMenuItem(*window, "EditPaste");
    // Two pastes double the text; one undo then removes one paste.
    ChooseMenuItem(*window, "EditPaste");
    EXPECT_EQ(field->text(), u"me?t or me/tme?t or me/t");
    ChooseMenuItem(*window, "EditUndo");
    EXPECT_EQ(field->text(), u"me?t or me/t");

    // Without a focused text control the Edit items do nothing.
    field->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    // Dispatch returns false and leaves the field's selection empty.
    EXPECT_FALSE(
        platform::DispatchMenuCommand(*MenuBar1()->Lookup(u"EditSelectAll"), window.get()));
    EXPECT_TRUE(field->selectedText().isEmpty());
}

TEST_F(MenuDispatch, QuitItemQuitsThroughTheNormalPath)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    // Choosing Quit closes the window and marks the application quitting with status 0; the probe
    // records only the window's close.
    ChooseMenuItem(*window, "FileQuit");
    EXPECT_TRUE(platform::IsQuitting());
    EXPECT_EQ(platform::ExitStatus(), 0);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(state.calls.join(u','), u"close");
}

} // namespace
} // namespace tessary::test
