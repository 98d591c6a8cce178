#include "platform/print/styled_text_printer.h"

#include "platform/qt_values.h"

#include <QPainter>
#include <QTextOption>

namespace platform {

StyledTextPrinter::StyledTextPrinter(Ref<Graphics> surface, const QString& text, double width)
    : surface_(std::move(surface)), color_(ToQColor(surface_->ForeColor()))
{
    if (text.isEmpty())
        return;
    const QFont font = surface_->Font();
    QTextOption option;
    // A word longer than the column is broken rather than cut off at its edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(u'\r')) {
        auto& layout = paragraphs_.emplace_back(
            std::make_unique<QTextLayout>(paragraph, font, surface_->Device()));
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            lines_.push_back(line);
        }
        layout->endLayout();
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    RequireMainThread();
    QPainter& painter = surface_->Painter();
    const QPen pen = painter.pen();
    painter.setPen(color_);
    double top = y;
    while (next_ < lines_.size()) {
        const QTextLine& line = lines_[next_];
        if (top > y && top + line.height() > y + height)
            break;
        // A line draws at its own position in its paragraph: shift that to the block's top.
        line.draw(&painter, QPointF(x, top - line.y()));
        top += line.height();
        ++next_;
    }
    painter.setPen(pen);
}

} // namespace platform
