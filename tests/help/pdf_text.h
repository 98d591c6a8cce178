#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tessary::test {

// A printed PDF as poppler's pdftotext -bbox reads it: the words of every page with their boxes,
// in points from the paper's top-left corner, grouped into lines.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfLine {
    std::vector<PdfWord> words;
    double Top() const;
    double Bottom() const;
    double Left() const { return words.front().xMin; }
    double Right() const { return words.back().xMax; }
    // The words from x on, joined by single spaces.
    QString TextFrom(double x = 0) const;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfLine> lines; // top to bottom
};

// Empty when the file is missing or no PDF.
std::vector<PdfPage> ReadPdf(const QString& path);
// The names of the fonts the PDF uses (pdffonts).
QStringList PdfFonts(const QString& path);

} // namespace tessary::test
