#pragma once

#include "platform/controls.h"

#include <cstdint>

class QProgressBar;

namespace platform {

// A progress bar. A bar whose maximum is 0 has no range: it shows a busy indicator instead of
// a measured value.
class ProgressBar : public RectControl {
public:
    using RectControl::RectControl;
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v);
    std::int32_t Maximum() const { return maximum_; }
    void SetMaximum(std::int32_t v);

    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QProgressBar* bar() const;
    std::int32_t value_ = 0, maximum_ = 100;
};

} // namespace platform
