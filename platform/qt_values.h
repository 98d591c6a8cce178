#pragma once

#include "platform/object.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

namespace platform {

// How the framework's font, colour and alignment values map onto Qt's, for the controls and
// the print surface alike.

// "System" names the platform's standard interface font; another name reaches fontconfig, which
// gives its substitute or, when it has none, the standard font. The size is the standard one:
// controls count theirs in pixels, the print surface in points.
QFont ResolveFont(const QString& name, bool bold, bool italic = false, bool underline = false);

inline QColor ToQColor(Color c)
{
    return QColor(c.red, c.green, c.blue);
}

// Labels count 0 left, 1 centred, 2 right; text fields and areas 0 default (left), 1 left,
// 2 centred, 3 right.
Qt::Alignment HorizontalAlignment(std::int32_t code, bool labelCodes);

} // namespace platform
