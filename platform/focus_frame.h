#pragma once

class QWidget;

namespace platform {

// Draws the frame of a focused text field over the edge of a control (one inside a window) while
// the control has the focus, so that every control shows the focus alike; `use` false takes the
// frame away.
void UseFocusFrame(QWidget& control, bool use);

} // namespace platform
