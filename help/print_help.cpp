#include "help/print_help.h"

#include "help/help_window.h"
#include "platform/background.h"
#include "platform/date.h"
#include "platform/print/printer_dialog.h"
#include "platform/print/styled_text_printer.h"
#include "platform/text.h"

namespace tessary {

namespace {

constexpr platform::Color kBlack { 0, 0, 0 };

// The footer of one page: its number at the left, then the stamp.
void DrawFooter(platform::Graphics& g, int page, const QString& stamp, double y)
{
    g.SetTextFont(QStringLiteral("Arial"));
    g.SetBold(false);
    g.DrawString(QStringLiteral("page ") + platform::Str(page), 40, y);
    g.DrawString(stamp, 100, y);
}

} // namespace

bool FilePrintHelp_Action()
{
    // The stamp is taken when the command starts: every page of the print carries the same one.
    const platform::Date now;
    const QString stamp = now.ShortTime() + QStringLiteral(", ") + now.ShortDate();
    int page = 1;
    const platform::Ref<platform::Graphics> g = platform::OpenPrinterDialog();
    if (g) {
        g->SetTextFont(QStringLiteral("Courier"));
        g->SetTextSize(10);
        g->SetForeColor(kBlack);
        g->SetBold(true);
        const double pageWidth = 540, pageHeight = 720;
        const platform::Ref<platform::StyledTextPrinter> printer
            = Help()->TextArea1()->styledTextPrinter(g, pageWidth - 48);
        while (!printer->Eof()) {
            printer->DrawBlock(36, 36, pageHeight - 48);
            if (!printer->Eof()) {
                DrawFooter(*g, page, stamp, pageHeight);
                g->SetTextFont(QStringLiteral("Courier"));
                g->SetBold(true);
                ++page;
                g->NextPage();
            }
            platform::BackgroundTaskPoint();
        }
        DrawFooter(*g, page, stamp, pageHeight);
    }
    Help()->Close();
    return true;
}

} // namespace tessary
