/*
 * Prepares a portrait Letter printer with half-inch margins, lets the user confirm it in the print
 * dialog, then starts a Graphics job on it.
 */
#include "platform/print/printer_dialog.h"

#include "platform/dialogs.h"
#include "platform/exceptions.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

Ref<Graphics> OpenPrinterDialog()
{
    RequireMainThread();
    auto printer = std::make_unique<QPrinter>();
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    {
        // Scoped so that the dialog is destroyed before the printer passes to the surface;
        // anything but acceptance returns nil with no job begun.
        QPrintDialog dialog(printer.get());
        if (RunModal(dialog) != QDialog::Accepted)
            return nullptr;
    }
    // One unit of the surface is one point.
    printer->setResolution(72);
    Ref<Graphics> surface(new Graphics(std::move(printer)));
    if (!surface->IsActive()) {
        MsgBox(QStringLiteral("The printer could not be opened."));
        return nullptr;
    }
    return surface;
}

} // namespace platform
