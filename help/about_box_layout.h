#pragma once

#include "ui/layouts.h"

#include <QByteArray>

namespace tessary::about_box_layout {

// The About box's layout values, and the streams written from them: the window's, and those of
// its seven controls in creation order, stored with their properties in reversed order.
struct Values {
    ui::WindowLayout window;
    ui::PushButtonLayout PushButton1, PushButton2;
    ui::LabelLayout StaticText2, StaticText1, StaticText3, StaticText4;
    ui::PushButtonLayout OrderButton;
};
const Values& GetValues();

struct Streams {
    QByteArray window;
    QByteArray PushButton1, PushButton2, StaticText2, StaticText1, StaticText3, StaticText4,
        OrderButton;
};
const Streams& Get();

} // namespace tessary::about_box_layout
