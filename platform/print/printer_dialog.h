#pragma once

#include "platform/print/graphics.h"

namespace platform {

// Shows the print dialog for a portrait Letter page and returns the surface of the job that the
// user confirmed, or nil when the user cancelled. A job that cannot start is reported and also
// gives nil. Tests answer the dialog through the modal hook: they set its printer to PDF output
// with a file name and accept it with done(QDialog::Accepted), since accept() would take the
// printer's settings from the dialog's own widgets.
Ref<Graphics> OpenPrinterDialog();

} // namespace platform
