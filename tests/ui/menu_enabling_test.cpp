// Which menu items a window shows enabled, and what Edit items and shortcuts do to the text
// control that has the focus there.

#include "platform/menu.h"
#include "tests/support/menus.h"
#include "tests/ui/menu_fixture.h"
#include "ui/menu_building.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QTest>

#include <functional>

namespace tessary::test {
namespace {

using platform::Ref;
using MenuEnabling = MenuTest;

// The Edit items that show enabled in the window, without "Edit", in menu order.
QString EnabledEditItems(platform::Window& window)
{
    // Collects the short names of the enabled items, so with only Undo and Select All enabled the
    // result is "Undo SelectAll", and with none enabled it is the empty string the tests compare
    // against.
    QStringList enabled;
    // The list order fixes the order of the joined result, and mid(4) drops the leading "Edit",
    // turning "EditSelectAll" into "SelectAll".
    for (const char* name :
        { "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll" })
        if (MenuItemEnabled(window, name))
            enabled << QString::fromLatin1(name).mid(4);
    return enabled.join(u' ');
}

// Anything that is not a QLineEdit is cast to a QPlainTextEdit, so only the window's field or area
// may be passed.
QString TextOf(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        return line->text();
    return static_cast<QPlainTextEdit*>(edit)->toPlainText();
}

// Types the text into the control with the focus, then selects its first `selected` characters
// from the start with Shift+Right, leaving the cursor at the start when there are none.
void TypeAndSelect(QWidget* edit, const char* text, int selected)
{
    // Focus comes first so that the typed keys, Home and the Shift+Right presses all land in this
    // control.
    edit->setFocus();
    QTest::keyClicks(edit, text);
    // Home puts the cursor back at the start, and each Shift+Right extends the selection by one
    // character, so 4 on "me?t or me/t" selects "me?t".
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < selected; ++i)
        QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
}

TEST_F(MenuEnabling, ClearRemovesTheSelectionAndNothingWithoutOne)
{
    const struct {
        const char* name;
        bool area;
        int selected;
        const char* expected;
    } cases[] = {
        { "field with a selection", false, 4, " or me/t" },
        { "field without a selection", false, 0, "me?t or me/t" },
        { "area with a selection", true, 4, " or me/t" },
        { "area without a selection", true, 0, "me?t or me/t" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
        // The two controls have unrelated pointer types, so the area is cast to QWidget to give
        // the conditional one type.
        QWidget* edit = c.area ? static_cast<QWidget*>(window->Area()) : window->Field();
        TypeAndSelect(edit, "me?t or me/t", c.selected);
        // With 4 selected, Clear removes "me?t" and leaves " or me/t"; with nothing selected all
        // twelve characters stay.
        ChooseMenuItem(*window, "EditClear");
        EXPECT_EQ(TextOf(edit), QString::fromLatin1(c.expected));
        // Once nothing is selected, Clear is not served even when dispatched directly.
        EXPECT_FALSE(
            platform::DispatchMenuCommand(*MenuBar1()->Lookup(u"EditClear"), window.get()));
        EXPECT_EQ(TextOf(edit), QString::fromLatin1(c.expected));
        // Closing each window means the next case gets a newly built window with empty controls.
        window->Close();
    }
}

TEST_F(MenuEnabling, EditItemsFollowTheFocusedTextControl)
{
    using Setup = std::function<void(MenuWindow&)>;
    // Two characters are selected before the field turns read-only, so the case has a selection
    // that may be copied but not cut, pasted over or cleared.
    const auto readOnlyField = [](MenuWindow& w) {
        TypeAndSelect(w.Field(), "meat", 2);
        w.ControlAs<platform::TextField>(u"Field")->SetReadOnly(true);
    };
    const auto readOnlyArea = [](MenuWindow& w) {
        TypeAndSelect(w.Area(), "meat", 2);
        w.ControlAs<platform::TextArea>(u"Area")->SetReadOnly(true);
    };
    const struct {
        const char* name;
        Setup setUp;
        const char* clipboard;
        const char* enabled;
    } cases[] = {
        { "no text control has the focus", [](MenuWindow& w) { w.Field()->clearFocus(); }, "x",
            "" },
        { "an empty field", [](MenuWindow& w) { w.Field()->setFocus(); }, "x", "Paste" },
        { "an empty field, nothing to paste", [](MenuWindow& w) { w.Field()->setFocus(); }, "",
            "" },
        { "a typed field", [](MenuWindow& w) { TypeAndSelect(w.Field(), "meat", 0); }, "",
            "Undo SelectAll" },
        { "a typed field with a selection",
            [](MenuWindow& w) { TypeAndSelect(w.Field(), "meat", 2); }, "x",
            "Undo Cut Copy Paste Clear SelectAll" },
        { "a read-only field with a selection", readOnlyField, "x", "Copy SelectAll" },
        { "a typed area with a selection",
            [](MenuWindow& w) { TypeAndSelect(w.Area(), "meat", 2); }, "x",
            "Undo Cut Copy Paste Clear SelectAll" },
        { "a read-only area with a selection", readOnlyArea, "x", "Copy SelectAll" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
        c.setUp(*window);
        // The clipboard is set after the setup and just before the enabling is read, so whether
        // Paste shows depends on it: "x" enables Paste, and an empty string leaves nothing to
        // paste.
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        EXPECT_EQ(EnabledEditItems(*window), QString::fromLatin1(c.enabled));
        window->Close();
    }
}

TEST_F(MenuEnabling, EditItemsServeTheWindowsOwnFocusedControl)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    TypeAndSelect(window->Field(), "meat", 0);
    // Another window comes to the front with a selection of its own.
    QLineEdit other;
    // The other widget takes the application focus with all of "other" selected, while the menu
    // window's field holds "meat" with no selection.
    other.show();
    other.activateWindow();
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClicks(&other, "other");
    other.selectAll();
    ASSERT_EQ(QApplication::focusWidget(), &other);

    // An empty clipboard keeps Paste out of the expected list.
    QApplication::clipboard()->clear();
    // Cut and Copy stay disabled even though the widget that has the focus elsewhere has a
    // selection: the enabling comes from the window's own field.
    EXPECT_EQ(EnabledEditItems(*window), u"Undo SelectAll");
    // Select All and then Cut act on the window's field, so it empties and "meat" goes to the
    // clipboard, while the other widget keeps both its text and its selection.
    ChooseMenuItem(*window, "EditSelectAll");
    ChooseMenuItem(*window, "EditCut");
    EXPECT_EQ(window->Field()->text(), u"");
    EXPECT_EQ(QApplication::clipboard()->text(), u"meat");
    EXPECT_EQ(other.text(), u"other");
    EXPECT_EQ(other.selectedText(), u"other");
}

TEST_F(MenuEnabling, ShortcutsOfEditItemsThatCannotRunChangeNothing)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    TypeAndSelect(window->Field(), "meat", 4);
    window->ControlAs<platform::TextField>(u"Field")->SetReadOnly(true);
    // A marker on the clipboard would be replaced by a Cut that ran, and a Paste that ran would
    // change the field.
    QApplication::clipboard()->setText("pasted");
    // A read-only field leaves these keys to the menu.
    for (const Qt::Key key : { Qt::Key_X, Qt::Key_V, Qt::Key_Z }) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(window->Field(), key, Qt::ControlModifier);
        EXPECT_EQ(window->Field()->text(), u"meat");
        EXPECT_EQ(QApplication::clipboard()->text(), u"pasted");
    }
    // The key brought its item's enabling up to date without a menu being opened.
    EXPECT_FALSE(MenuAction(*window, "EditCut")->isEnabled());
}

TEST_F(MenuEnabling, AShortcutServesWhatIsServedWhenItIsPressed)
{
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    EXPECT_FALSE(MenuItemEnabled(*window, "FilePrintHelp"));
    int printed = 0;
    // The handler is added only after the item was seen disabled, and the test expects Ctrl+P to
    // run it exactly once.
    app->AddMenuHandler("FilePrintHelp", [&printed] {
        ++printed;
        return true;
    });
    QTest::keyClick(window->Widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
}

TEST_F(MenuEnabling, AnItemThatDoesNotAutoEnableStaysEnabled)
{
    const Ref<platform::MenuBar> bar(new platform::MenuBar);
    AddMenu(*bar, "ToolsMenu", "Tools");
    AddItem(*bar, "ToolsMenu", new platform::MenuItem, "ToolsAuto", "Auto");
    AddItem(*bar, "ToolsMenu", new platform::MenuItem, "ToolsManual", "Manual");
    // Only ToolsManual opts out; neither item has a handler, so ToolsAuto shows disabled while
    // ToolsManual stays enabled.
    bar->Lookup(u"ToolsManual")->AutoEnable = false;
    const Ref<MenuWindow> window = platform::ImplicitWindow<MenuWindow>();
    window->SetMenuBar(bar);
    EXPECT_FALSE(MenuItemEnabled(*window, "ToolsAuto"));
    EXPECT_TRUE(MenuItemEnabled(*window, "ToolsManual"));
}

} // namespace
} // namespace tessary::test
