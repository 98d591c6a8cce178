#pragma once

#include "platform/print/graphics.h"

#include <QColor>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace platform {

// Draws a text on a print surface block by block, in a column of a fixed width. The text is laid
// out once, in the surface's font and colour as they are when the printer is made; each block
// takes the lines that fit whole into its height, so that no line is cut between two pages.
class StyledTextPrinter : public RefCounted {
public:
    // `text` breaks its lines with CR.
    StyledTextPrinter(Ref<Graphics> surface, const QString& text, double width);
    ~StyledTextPrinter() override;

    // True once every line has been drawn (EOF; the name is a C macro). An empty text has none.
    bool Eof() const { return next_ == lines_.size(); }
    // Draws the next lines at (x, y), as many as fit whole into the height; at least one, so
    // that a line taller than a block still ends the text.
    void DrawBlock(double x, double y, double height);

private:
    Ref<Graphics> surface_;
    QColor color_;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    std::vector<QTextLine> lines_;
    size_t next_ = 0;
};

} // namespace platform
