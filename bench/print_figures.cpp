#include "bench/event_loop.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/session.h"
#include "bench/timing.h"
#include "help/help_window.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

namespace tessary::bench {

namespace {

constexpr int kHelpRuns = 21;
constexpr int kLongRuns = 7;
// The printed column takes 82 characters of Courier 10 a line and 56 lines a page.
constexpr int kParagraphs = 630;
constexpr int kParagraphChars = 7 * 80;

// About 100 pages of the column: paragraphs of seven or eight lines of words, each followed by
// an empty line.
QString LongText(const std::vector<std::string>& words)
{
    QStringList paragraphs;
    size_t next = 0;
    for (int p = 0; p < kParagraphs; ++p) {
        QString paragraph;
        while (paragraph.size() < kParagraphChars)
            paragraph += QString::fromStdString(words[next++ % words.size()]) + u' ';
        paragraphs << paragraph.trimmed();
    }
    return paragraphs.join(QStringLiteral("\r\r"));
}

// The number of pages of a finished PDF, 0 when there is none.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression count(QStringLiteral("/Type /Pages\\s[^>]*?/Count (\\d+)"));
    const QRegularExpressionMatch match = count.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Answers every print dialog by printing to `pdf`; any other modal fails the benchmark.
void PrintDialogsTo(const QString& pdf)
{
    platform::SetModalHook([pdf](QDialog& modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(&modal);
        if (!dialog)
            FailOnModal(modal);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
}

// File > Print Help of the shown help window, until the PDF is written.
double PrintFromHelpWindowMs()
{
    QAction* action
        = Help()->Widget()->menuBar()->findChild<QAction*>(QStringLiteral("FilePrintHelp"));
    Check(action != nullptr, "the help window has no Print Help");
    return TimeMs([action] { action->trigger(); });
}

// The same text, printed by Qt alone: a plain-text document in Courier 10 bold.
double PlainQtPrintMs(const QString& text, const QString& pdf)
{
    return TimeMs([&] {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        QTextDocument document;
        QFont font(QStringLiteral("Courier"), 10);
        font.setBold(true);
        document.setDefaultFont(font);
        QString plain = text;
        document.setPlainText(plain.replace(u'\r', u'\n'));
        document.print(&printer);
    });
}

} // namespace

void PrintFigures(const Report& report, Corpus& corpus)
{
    const QString folder = FreshFolder(QStringLiteral("print"));
    const QString pdf = folder + QStringLiteral("/help.pdf");
    const QString text = LongText(corpus.DefaultWords());
    PrintDialogsTo(pdf);

    std::vector<double> helpMs, longMs, plainMs;
    RunSession(QByteArray(), [&] {
        // The help text, from the main window with no help window open: the command opens,
        // prints and closes it. The first run warms up.
        for (int i = 0; i < kHelpRuns; ++i) {
            QFile::remove(pdf);
            const double ms = TimeMs([] { ChooseMenuItem("FilePrintHelp"); });
            Check(PdfPages(pdf) == 1 && !platform::GetImplicitWindow(help::Help::Class),
                "Print Help did not print the help text on one page");
            RunPendingEvents();
            if (i > 0)
                helpMs.push_back(ms);
        }
        // The long text, put into the shown help window, against Qt printing it alone; the
        // two alternate so that both meet the same load of the machine.
        for (int i = 0; i < kLongRuns; ++i) {
            ChooseMenuItem("HelpShowHelp");
            Help()->TextArea1()->SetText(text);
            RunPendingEvents();
            QFile::remove(pdf);
            const double ours = PrintFromHelpWindowMs();
            const int pages = PdfPages(pdf);
            Check(pages >= 90 && pages <= 110 && !platform::GetImplicitWindow(help::Help::Class),
                "Print Help did not print the long text");
            RunPendingEvents();

            QFile::remove(pdf);
            const double plain = PlainQtPrintMs(text, pdf);
            Check(PdfPages(pdf) > 0, "Qt did not print the long text");
            if (i > 0) {
                longMs.push_back(ours);
                plainMs.push_back(plain);
            }
        }
    });
    platform::SetModalHook(&FailOnModal);

    report.Line("print_help_ms", Median(helpMs), "ms");
    report.Line("print_100_pages_ms", Median(longMs), "ms");
    report.Line("print_plain_qt_100_pages_ms", Median(plainMs), "ms");
    report.Line("print_100_pages_ratio", Median(longMs) / Median(plainMs), "x");
}

} // namespace tessary::bench
