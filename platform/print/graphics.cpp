/*
 * Wraps a printer and a painter for one print job: the painter begins on the printer in the
 * constructor and ends in the destructor if it started. Font, size and bold are kept in fields and
 * pushed to the painter through ApplyFont. Every drawing call checks that the painter is active,
 * so a job that failed to start still accepts calls without drawing anything.
 */
#include "platform/print/graphics.h"

#include "platform/qt_values.h"

#include <QPainter>
#include <QPrinter>

namespace platform {

Graphics::Graphics(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), painter_(std::make_unique<QPainter>())
{
    if (painter_->begin(printer_.get())) {
        ApplyFont();
        painter_->setPen(ToQColor(foreColor_));
    }
}

Graphics::~Graphics()
{
    if (painter_->isActive())
        painter_->end();
}

bool Graphics::IsActive() const
{
    return painter_->isActive();
}

void Graphics::SetTextFont(QString v)
{
    textFont_ = std::move(v);
    ApplyFont();
}

void Graphics::SetTextSize(double v)
{
    textSize_ = v;
    ApplyFont();
}

void Graphics::SetBold(bool v)
{
    bold_ = v;
    ApplyFont();
}

void Graphics::SetForeColor(Color v)
{
    foreColor_ = v;
    if (painter_->isActive())
        painter_->setPen(ToQColor(v));
}

QFont Graphics::Font() const
{
    QFont font = ResolveFont(textFont_, bold_);
    // A size of 0 or less keeps the standard size that ResolveFont gives.
    if (textSize_ > 0)
        font.setPointSizeF(textSize_);
    return font;
}

const QPaintDevice* Graphics::Device() const
{
    return printer_.get();
}

void Graphics::ApplyFont()
{
    if (painter_->isActive())
        painter_->setFont(Font());
}

void Graphics::DrawString(const QString& text, double x, double y)
{
    RequireMainThread();
    if (painter_->isActive())
        painter_->drawText(QPointF(x, y), text);
}

void Graphics::NextPage()
{
    RequireMainThread();
    if (painter_->isActive())
        printer_->newPage();
}

} // namespace platform
