/*
 * Builds the Qt widget of a progress bar and keeps its value and maximum in fields, so they can be
 * set before the widget exists and are pushed to it by ApplyAll.
 */
#include "platform/progress_bar.h"

#include <QProgressBar>

namespace platform {

QWidget* ProgressBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    // A thin bar without a percentage, as the platform draws one.
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

QProgressBar* ProgressBar::bar() const
{
    return static_cast<QProgressBar*>(widget_.data());
}

void ProgressBar::ApplyAll()
{
    RectControl::ApplyAll();
    SetMaximum(maximum_);
}

void ProgressBar::SetValue(std::int32_t v)
{
    value_ = v;
    if (bar())
        bar()->setValue(v);
}

void ProgressBar::SetMaximum(std::int32_t v)
{
    maximum_ = v;
    if (bar()) {
        // A range of 0 to 0 is Qt's busy indicator.
        bar()->setRange(0, v);
        // The value is set again after the range, since setRange resets a value that falls outside
        // the new range.
        bar()->setValue(value_);
    }
}

std::span<const PropertyDef> ProgressBar::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&ProgressBar::SetValue, &ProgressBar::Value>("Value"),
        Prop<&ProgressBar::SetMaximum, &ProgressBar::Maximum>("Maximum"),
    };
    // Built once and shared by every progress bar, with RectControl's properties first.
    static const std::vector<PropertyDef> table = Join({ RectControl::Properties(), own });
    return table;
}

} // namespace platform
