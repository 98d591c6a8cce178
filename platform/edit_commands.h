#pragma once

#include <QStringView>

namespace platform {

class Window;

// The framework's Edit commands (EditUndo, EditCut, EditCopy, EditPaste, EditClear,
// EditSelectAll) on the text control that has the focus in a window, a field or an area.

// Whether the Edit command of that name can run on the window's focused text control now.
bool CanRunEditCommand(QStringView name, const Window* window);
// Runs the command when it can; true when it ran.
bool RunEditCommand(QStringView name, const Window* window);

} // namespace platform
