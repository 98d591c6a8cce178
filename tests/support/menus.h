#pragma once

#include <QString>

class QAction;

namespace platform {
class Window;
}

namespace tessary::test {

// Chooses the item of that name on the window's menu bar as a user does: a click opens its menu,
// which brings the items' enabling up to date, and a click on the item chooses it. A disabled
// item does nothing, and its menu is closed again.
void ChooseMenuItem(platform::Window& window, const QString& name);
// Whether the item shows enabled when its menu is opened in the window.
bool MenuItemEnabled(platform::Window& window, const QString& name);
// The Qt action of the item on the window's menu bar, or null.
QAction* MenuAction(const platform::Window& window, const QString& name);

} // namespace tessary::test
