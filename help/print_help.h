#pragma once

namespace tessary {

// File > Print Help, registered by the main window and by the help window alike: prints the text
// of the help window's area (opening the window when none is open) on numbered pages with a time
// and date footer, then closes the help window, also after a cancelled dialog. Always true.
bool FilePrintHelp_Action();

} // namespace tessary
