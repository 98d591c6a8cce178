#include "tests/support/menus.h"

#include "platform/window.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tessary::test {

namespace {

QMenuBar* BarOf(const platform::Window& window)
{
    return window.Widget() ? qobject_cast<QMenuBar*>(window.Widget()->menuWidget()) : nullptr;
}

// Opens the menu that holds the action below the bar, as its title does (a narrow window's bar
// keeps some titles in its overflow button); null when it is not shown then.
QMenu* OpenMenuOf(const platform::Window& window, QAction* action)
{
    QMenuBar* bar = BarOf(window);
    auto* menu = qobject_cast<QMenu*>(action->parent());
    if (!bar || !menu)
        return nullptr;
    menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    return menu->isVisible() ? menu : nullptr;
}

} // namespace

QAction* MenuAction(const platform::Window& window, const QString& name)
{
    QMenuBar* bar = BarOf(window);
    return bar ? bar->findChild<QAction*>(name) : nullptr;
}

void ChooseMenuItem(platform::Window& window, const QString& name)
{
    QAction* action = MenuAction(window, name);
    ASSERT_NE(action, nullptr) << "no menu item " << name.toStdString();
    QMenu* menu = OpenMenuOf(window, action);
    ASSERT_NE(menu, nullptr) << "the menu of " << name.toStdString() << " did not open";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // A click that chose nothing (on a disabled item) leaves the menu open; the user closes it.
    if (menu->isVisible())
        menu->hide();
}

bool MenuItemEnabled(platform::Window& window, const QString& name)
{
    QAction* action = MenuAction(window, name);
    EXPECT_NE(action, nullptr) << "no menu item " << name.toStdString();
    QMenu* menu = action ? OpenMenuOf(window, action) : nullptr;
    EXPECT_NE(menu, nullptr) << "the menu of " << name.toStdString() << " did not open";
    if (!menu)
        return false;
    const bool enabled = action->isEnabled();
    menu->hide();
    return enabled;
}

} // namespace tessary::test
