#pragma once

#include "platform/object.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tessary::ui {

// The layout values of windows and controls. Every member starts at the value that all windows,
// or all controls of the class, share; a window gives only the values of its own.

struct WindowLayout {
    QString title;
    std::int32_t width = 0, height = 0;
    bool visible = true;
    std::int32_t frame = 0;
    bool minimizeButton = false;
};

// Where a control sits and what it is called.
struct Place {
    QString name;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    std::int32_t tabIndex = 0;
    bool visible = true;
};

struct Font {
    QString name = QStringLiteral("System");
    bool bold = false;
};

struct LabelLayout {
    Place place;
    QString text;
    std::int32_t textAlign = 0;
    platform::Color textColor { 0, 0, 0 };
    bool multiline = false;
    Font font;
};

struct PushButtonLayout {
    Place place;
    QString caption;
    bool isDefault = false;
    bool cancel = false;
    Font font;
};

struct TextFieldLayout {
    Place place;
    std::int32_t alignment = 0;
    Font font;
};

// A framed, editable area of plain text with a vertical scroll bar only.
struct TextAreaLayout {
    Place place;
    QString text;
    Font font;
};

struct ListboxLayout {
    Place place;
    bool useFocusRing = true;
    std::int32_t gridLinesHorizontal = 0;
    QByteArrayView initialValue; // CR-separated rows, UTF-8
    Font font;
};

struct SeparatorLayout {
    Place place;
};

// A progress bar's layout carries no TabIndex and no TabStop.
struct ProgressBarLayout {
    Place place;
    std::int32_t value = 0, maximum = 100;
};

// A socket control has no place on its window: only the remote address and port.
struct SocketLayout {
    QString address;
    std::int32_t port = 0;
};

// Control streams list their properties name first, or (in some windows) in reverse.
enum class Order { NameFirst, Reversed };

QByteArray Stream(const WindowLayout& layout);
QByteArray Stream(const LabelLayout& layout, Order order = Order::NameFirst);
QByteArray Stream(const PushButtonLayout& layout, Order order = Order::NameFirst);
QByteArray Stream(const TextFieldLayout& layout);
QByteArray Stream(const TextAreaLayout& layout);
QByteArray Stream(const ListboxLayout& layout);
QByteArray Stream(const SeparatorLayout& layout);
QByteArray Stream(const ProgressBarLayout& layout);
QByteArray Stream(const SocketLayout& layout);

} // namespace tessary::ui
