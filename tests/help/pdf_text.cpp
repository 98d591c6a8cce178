/*
 * Runs poppler's command-line tools and turns their output into pages, lines and words for the
 * print tests. ReadPdf matches each page and word in the HTML that pdftotext -bbox writes to
 * standard output. It groups words whose bottoms agree to a tenth of a point into one line, with
 * lines ordered top to bottom and words left to right. PdfFonts takes the font names from the
 * table that pdffonts prints. Both give an empty result when the tool cannot start, runs past 30
 * seconds or exits with a nonzero code.
 */
#include "tests/help/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <map>

namespace tessary::test {

namespace {

QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Any failure yields empty output, which parses to no pages or no fonts.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

double PdfLine::Top() const
{
    // front() needs a non-empty line; every line ReadPdf builds holds at least one word.
    double top = words.front().yMin;
    for (const PdfWord& w : words)
        top = std::min(top, w.yMin);
    return top;
}

double PdfLine::Bottom() const
{
    double bottom = words.front().yMax;
    for (const PdfWord& w : words)
        bottom = std::max(bottom, w.yMax);
    return bottom;
}

QString PdfLine::TextFrom(double x) const
{
    QStringList texts;
    for (const PdfWord& w : words)
        if (w.xMin >= x)
            texts << w.text;
    return texts.join(u' ');
}

std::vector<PdfPage> ReadPdf(const QString& path)
{
    const QString html = QString::fromUtf8(Run("pdftotext", { "-bbox", path, "-" }));
    static const QRegularExpression pageTag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>)re",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordTag(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    std::vector<PdfPage> pages;
    for (const auto& p : pageTag.globalMatch(html)) {
        PdfPage page { p.captured(1).toDouble(), p.captured(2).toDouble(), {} };
        // Words of one line share their baseline, and so their bottom.
        std::map<long, PdfLine> lines;
        for (const auto& w : wordTag.globalMatch(p.captured(3))) {
            const PdfWord word { QTextDocumentFragment::fromHtml(w.captured(5)).toPlainText(),
                w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                w.captured(4).toDouble() };
            // The key is the bottom in tenths, so bottoms of 700.04 and 700.03 both map to 7000
            // and share a line; ascending keys put lines in order down the page.
            lines[std::lround(word.yMax * 10)].words.push_back(word);
        }
        for (auto& [bottom, line] : lines) {
            std::sort(line.words.begin(), line.words.end(),
                [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            page.lines.push_back(std::move(line));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

QStringList PdfFonts(const QString& path)
{
    QStringList names;
    // The first two rows are skipped as headings; the trailing newline leaves an empty last row,
    // which the isEmpty check drops.
    const QStringList rows = QString::fromUtf8(Run("pdffonts", { path })).split(u'\n');
    // Two heading rows, then one font a row, its name first.
    for (qsizetype i = 2; i < rows.size(); ++i)
        if (!rows[i].isEmpty())
            names << rows[i].section(u' ', 0, 0);
    return names;
}

} // namespace tessary::test
